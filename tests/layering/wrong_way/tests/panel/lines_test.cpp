// A core test has no Qt support.
#include "tests/support/qt/screens.h"
