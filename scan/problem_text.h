#pragma once
// The words for why an entry could not be read, as the view and the command
// line show them.

#include "runtime/text.h"
#include "scan/usage_tree.h"

namespace scan {

// Empty for kNone.
rt::Text ProblemText(ReadProblem problem);

}  // namespace scan
