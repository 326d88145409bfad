#pragma once
// The system's calls for the drives, as the drive reader makes them on threads of
// its own: listing the drives is quick, while reading one drive's figures can hang
// for as long as the drive does (a dead network share, a disconnected mapped drive).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace platform {

// A drive as the system names it: its letter as the panel shows it, and the native
// path its figures are read by (the mount point's bytes; "C:\" on Windows).
struct DriveName final {
  rt::Text letter;
  std::string path;
};

// The figures of one readable drive, in bytes.
struct DriveFigures final {
  double freeBytes = 0;  // space available to the user
  double totalBytes = 0;
};

class DriveCalls {
 public:
  virtual ~DriveCalls() = default;

  // When the set of drives may have changed since the last call (always on the
  // first), writes the drives into `names` in the order they are shown and returns
  // true; otherwise leaves `names` alone and returns false. One thread at a time.
  virtual bool ListDrives(std::vector<DriveName>& names) = 0;

  // Reads one drive's figures; false when they cannot be read (no medium, not
  // ready, a stale share). May block, and may run on several threads at once.
  virtual bool ReadFigures(const DriveName& drive, DriveFigures& figures) = 0;
};

// Which mount points of a POSIX mount table (the text of /proc/self/mountinfo)
// are drives, in the order they are shown: the drive reader's rule
// (drives/mountinfo.h), handed down to the system's calls.
using MountTableDrives = std::vector<std::string> (*)(std::string_view mountTable);

// On Windows the logical drives in letter order (`drivesOf` is not used there);
// on POSIX the mount points `drivesOf` finds in the mount table.
std::unique_ptr<DriveCalls> MakeSystemDriveCalls(MountTableDrives drivesOf);

}  // namespace platform
