#include "platform/drives_system.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "platform/codepage.h"
#include "platform/file_descriptor_posix.h"
#include "platform/io_posix.h"

namespace platform {
namespace {

// The mounted drives of this process's mount namespace. The mount table is read
// again only when the kernel reports a change of it, so a round without change
// costs one poll and one statvfs per drive.
class PosixDriveCalls final : public DriveCalls {
 public:
  explicit PosixDriveCalls(MountTableDrives drivesOf) : drivesOf_(drivesOf) {}

  bool ListDrives(std::vector<DriveName>& names) override {
    if (!MountTableChanged()) return false;
    text_.clear();
    // A read cut short by a signal goes on; a failed one leaves what was read.
    if (::lseek(mountTable_.Get(), 0, SEEK_SET) == 0) ReadAll(mountTable_.Get(), text_);
    const std::vector<std::string> points = drivesOf_(text_);
    names.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) names[i] = {FromAnsi(points[i]), points[i]};
    return true;
  }

  // Free is the space available to the user, as the Windows figure is; a stale
  // share or an unreadable mount point makes the drive unreadable.
  bool ReadFigures(const DriveName& drive, DriveFigures& figures) override {
    struct statvfs read {};
    if (::statvfs(drive.path.c_str(), &read) != 0) return false;
    const auto blockSize = static_cast<double>(read.f_frsize != 0 ? read.f_frsize : read.f_bsize);
    figures.freeBytes = static_cast<double>(read.f_bavail) * blockSize;
    figures.totalBytes = static_cast<double>(read.f_blocks) * blockSize;
    return true;
  }

 private:
  // The kernel marks an open mount table with POLLPRI | POLLERR once after each
  // change of the mounts; poll() reads and clears that mark.
  bool MountTableChanged() {
    if (!mountTable_.Valid()) {
      mountTable_.Reset(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
      return mountTable_.Valid();
    }
    pollfd watch{mountTable_.Get(), POLLPRI, 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR)) != 0;
  }

  MountTableDrives drivesOf_;
  FileDescriptor mountTable_;
  std::string text_;
};

}  // namespace

std::unique_ptr<DriveCalls> MakeSystemDriveCalls(MountTableDrives drivesOf) {
  return std::make_unique<PosixDriveCalls>(drivesOf);
}

}  // namespace platform
