// Quoted, the wrong way: the main window reaching a dialog.
#include "panel/qt/frmMain.h"
#include "dialogs/qt/frmVer.h"
