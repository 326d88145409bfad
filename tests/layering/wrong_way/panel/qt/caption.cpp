// A header by a path up the tree.
#include "../drive_panel.h"
