// A folder deeper belongs to its module: still the core reaching up.
#include "panel/drive_panel.h"
#include "panel/qt/frmMain.h"
