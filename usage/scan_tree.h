#pragma once
// The usage view's tree over the scanner (scan/scanner.h): a new scan for each
// Start, its batches put into the tree on the window thread.

#include <memory>

#include "usage/usage_tree.h"

namespace usage {

std::unique_ptr<UsageTree> MakeScanTree();

}  // namespace usage
