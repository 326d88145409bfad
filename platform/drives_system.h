#pragma once
// The system's calls for the drives, as the drive reader makes them on threads of
// its own: listing the drives is quick, while reading one drive's figures can hang
// for as long as the drive does (a dead network share, a disconnected mapped drive).

#include <memory>
#include <string>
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

// On Windows the logical drives in letter order; on POSIX the mounted disk file
// systems and network shares, once each, in mount-point order.
std::unique_ptr<DriveCalls> MakeSystemDriveCalls();

}  // namespace platform
