#pragma once
// How a scan's batches enter a tree: one batch per folder read, in the order the
// scan handed out their entries' indexes. Used by the scanner only.

#include <cstdint>
#include <string>
#include <vector>

#include "scan/usage_tree.h"

namespace scan {

// One child as its folder's listing gave it.
struct ListedChild {
  std::uint64_t allocatedBytes = 0;
  std::uint64_t apparentBytes = 0;
  std::uint16_t nameLength = 0;
  EntryKind kind = EntryKind::kOther;
  ReadProblem problem = ReadProblem::kNone;
  bool countedFile = false;  // a file counted here (not a further hard link)
};

// A folder's listing: its children, in order, their names one after the other.
// The root's batch also carries the root's own sizes.
struct FolderBatch {
  EntryIndex folder = kRootEntry;
  ReadProblem problem = ReadProblem::kNone;
  std::uint64_t ownAllocatedBytes = 0;
  std::uint64_t ownApparentBytes = 0;
  std::vector<ListedChild> children;
  std::string names;
};

class TreeFiller {
 public:
  // A tree of just the root entry, a folder named `rootPath`, not yet listed.
  static UsageTree StartTree(std::string rootPath);
  // Appends the batch's children after the tree's last entry and adds their
  // sums to the folder and every folder above it (up to a removed one).
  static void Add(UsageTree& tree, const FolderBatch& batch);
};

}  // namespace scan
