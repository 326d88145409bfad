// Angled, the wrong way: the core reaching its Qt part.
#include <panel/qt/frmMain.h>
