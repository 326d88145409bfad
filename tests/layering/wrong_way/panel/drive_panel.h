#pragma once
// An allowed edge, quoted and angled.
#include "runtime/value.h"
#include <runtime/value.h>
// The drive reader below it.
#include "drives/reader.h"
