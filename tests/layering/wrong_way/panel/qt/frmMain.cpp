// The main window reaching up into a dialog: the one wrong-way include here.
#include "panel/qt/frmMain.h"
#include "dialogs/qt/frmVer.h"
