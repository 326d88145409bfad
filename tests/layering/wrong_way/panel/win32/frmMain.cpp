// The Win32 part uses its core, not the Qt part.
#include "panel/drive_panel.h"
#include "panel/qt/frmMain.h"
