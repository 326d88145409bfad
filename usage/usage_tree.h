#pragma once
// What the usage view reads of a drive's scan: the tree of folders and files
// with their allocated sizes, and the scan's progress. The scan runs on threads
// of its own; the tree is read and changed on the window thread only, where
// TakeArrived brings in what the scan has found since the last call.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace usage {

using EntryId = std::uint32_t;

struct EntryFacts final {
  std::string name;             // the name's bytes as the system has them; the drive's path for the root
  std::uint64_t allocated = 0;  // bytes taken on the drive, with everything inside
  std::uint64_t files = 0;      // files inside (1 for a file)
  bool folder = false;
  std::string unreadable;  // why a folder could not be read, or empty
};

struct ScanProgress final {
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
  std::string folder;  // the folder being read, a path
  bool done = false;
};

class UsageTree {
 public:
  virtual ~UsageTree() = default;

  // Starts a scan of the folder `root`, cancelling one under way; the tree
  // then holds the root alone. `arrived` is called, on any thread, whenever
  // something new waits for TakeArrived; never after Cancel returns.
  virtual void Start(const std::string& root, std::function<void()> arrived) = 0;
  // Stops the scan at once; what arrived stays.
  virtual void Cancel() = 0;
  // Brings what the scan found since the last call into the tree.
  virtual ScanProgress TakeArrived() = 0;

  virtual EntryId Root() const = 0;
  virtual EntryFacts Facts(EntryId entry) const = 0;
  // The entries of a folder (none for a file), in no set order.
  virtual std::vector<EntryId> Children(EntryId folder) const = 0;
  // The folder holding `entry`; the root for the root.
  virtual EntryId Parent(EntryId entry) const = 0;
  // The entry's full path: the scanned folder, then each name after the
  // platform's separator.
  virtual std::string PathOf(EntryId entry) const = 0;
  // Takes the entry out of the tree, and its size and files out of every
  // folder above it.
  virtual void Remove(EntryId entry) = 0;
};

}  // namespace usage
