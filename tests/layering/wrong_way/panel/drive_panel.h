#pragma once
// An allowed edge, quoted and angled.
#include "runtime/value.h"
#include <runtime/value.h>
