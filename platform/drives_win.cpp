#include "platform/drives.h"

#include <windows.h>

namespace platform {
namespace {

// The logical drives A: to Z:, enumerated afresh on every refresh as drives come
// and go without notice; a drive without medium or not ready is unreadable.
class WindowsDriveSource final : public DriveSource {
 public:
  const std::vector<Drive>& Refresh() override {
    // No "insert a disk" box for an empty removable drive: the read just fails.
    DWORD oldMode = 0;
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &oldMode);
    const DWORD present = ::GetLogicalDrives();
    std::size_t count = 0;
    for (int i = 0; i < 26; ++i) {
      if ((present & (1u << i)) == 0) continue;
      if (drives_.size() <= count) drives_.emplace_back();
      Drive& drive = drives_[count++];
      const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', L'\0'};
      ULARGE_INTEGER available{};
      ULARGE_INTEGER total{};
      drive.letter.assign(1, static_cast<char16_t>(u'A' + i));
      drive.readable = ::GetDiskFreeSpaceExW(root, &available, &total, nullptr) != 0;
      drive.freeBytes = static_cast<double>(available.QuadPart);
      drive.totalBytes = static_cast<double>(total.QuadPart);
    }
    drives_.resize(count);
    ::SetThreadErrorMode(oldMode, nullptr);
    return drives_;
  }

 private:
  std::vector<Drive> drives_;
};

}  // namespace

std::unique_ptr<DriveSource> MakeSystemDriveSource() { return std::make_unique<WindowsDriveSource>(); }

}  // namespace platform
