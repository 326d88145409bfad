// The module's own header by a path beside the file.
#include "frmMain.h"
