#include "platform/drives.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <string>

#include "platform/codepage.h"
#include "platform/drives_mountinfo.h"
#include "platform/file_descriptor_posix.h"

namespace platform {
namespace {

// The mounted drives of this process's mount namespace. The mount table is read
// again only when the kernel reports a change of it, so a refresh without change
// costs one statvfs per drive.
class PosixDriveSource final : public DriveSource {
 public:
  const std::vector<Drive>& Refresh() override {
    if (MountTableChanged()) ListDrives();
    for (std::size_t i = 0; i < drives_.size(); ++i) ReadFigures(mountPoints_[i], drives_[i]);
    return drives_;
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

  void ListDrives() {
    text_.clear();
    if (::lseek(mountTable_.Get(), 0, SEEK_SET) == 0) {
      char chunk[8192];
      for (ssize_t got; (got = ::read(mountTable_.Get(), chunk, sizeof chunk)) > 0;) {
        text_.append(chunk, static_cast<std::size_t>(got));
      }
    }
    mountPoints_ = mountinfo::DriveMountPoints(text_);
    drives_.assign(mountPoints_.size(), Drive{});
    for (std::size_t i = 0; i < drives_.size(); ++i) drives_[i].letter = FromAnsi(mountPoints_[i]);
  }

  // Free is the space available to the user, as the Windows figure is; a stale
  // share or an unreadable mount point makes the drive unreadable.
  static void ReadFigures(const std::string& mountPoint, Drive& drive) {
    struct statvfs figures {};
    drive.readable = ::statvfs(mountPoint.c_str(), &figures) == 0;
    if (!drive.readable) return;
    const auto blockSize = static_cast<double>(figures.f_frsize != 0 ? figures.f_frsize : figures.f_bsize);
    drive.freeBytes = static_cast<double>(figures.f_bavail) * blockSize;
    drive.totalBytes = static_cast<double>(figures.f_blocks) * blockSize;
  }

  FileDescriptor mountTable_;
  std::string text_;
  std::vector<std::string> mountPoints_;
  std::vector<Drive> drives_;
};

}  // namespace

std::unique_ptr<DriveSource> MakeSystemDriveSource() { return std::make_unique<PosixDriveSource>(); }

}  // namespace platform
