#pragma once
// The machine's drives as the panel shows them: for each, its letter (on POSIX the
// mount point), and its free and total bytes or the fact that they cannot be read.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/text.h"

namespace drives {

// One drive of one refresh. The figures mean something only when `readable`.
struct Drive final {
  rt::Text letter;
  bool readable = false;
  double freeBytes = 0;   // space available to the user
  double totalBytes = 0;
};

// Where the panel takes its drives from.
class DriveSource {
 public:
  virtual ~DriveSource() = default;

  // Returns the drives with their latest figures, in the order they are shown; a
  // refresh on the window thread makes no call that can hang. The list stays as it
  // is until the next call.
  virtual const std::vector<Drive>& Refresh() = 0;

  // The refresh's pace: from now on `tick` is called, on a thread of the
  // source's, whenever a refresh would find something new, and at least once a
  // minute; an empty one stops the calls (none is under way once this returns).
  // A source without a clock of its own (a fixed table) never calls it: its owner
  // refreshes.
  virtual void SetTicker(std::function<void()> /*tick*/) {}
};

// The machine's drives (see platform/drives_system.h), read on a thread of their own so that
// a drive that hangs never holds up the refresh (see drives/reader.h).
std::unique_ptr<DriveSource> MakeSystemDriveSource();

}  // namespace drives
