// A test of no module may use the test support only.
#include "tests/support/temp_dir.h"
#include "panel/drive_panel.h"
