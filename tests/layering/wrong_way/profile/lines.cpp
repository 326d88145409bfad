// Modules side by side use neither the other: the settings engine and the drive reader.
#include "runtime/value.h"
#include "drives/reader.h"
