// The low-space rules below the panel reaching up to it.
#include "runtime/value.h"
#include "panel/drive_panel.h"
