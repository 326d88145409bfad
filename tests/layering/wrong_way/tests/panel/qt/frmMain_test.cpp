// A Qt part's test: its module, below it, the core tests' rows, the Qt support; not a dialog.
#include "panel/qt/frmMain.h"
#include "runtime/value.h"
#include "tests/panel/rows.h"
#include "tests/support/qt/screens.h"
#include "dialogs/qt/frmVer.h"
