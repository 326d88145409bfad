#include "platform/drives_system.h"

#include <windows.h>

namespace platform {
namespace {

// The logical drives A: to Z:. Drives come and go without notice, so the set is
// asked for on every round and listed again when it differs from the last.
class WindowsDriveCalls final : public DriveCalls {
 public:
  bool ListDrives(std::vector<DriveName>& names) override {
    const DWORD present = ::GetLogicalDrives();
    if (listed_ && present == present_) return false;
    listed_ = true;
    present_ = present;
    names.clear();
    for (int i = 0; i < 26; ++i) {
      if ((present & (1u << i)) == 0) continue;
      const char letter = static_cast<char>('A' + i);
      names.push_back({rt::Text(1, static_cast<char16_t>(letter)), std::string{letter, ':', '\\'}});
    }
    return true;
  }

  // A drive without medium or not ready is unreadable; a disconnected mapped
  // drive can block here until the network gives up.
  bool ReadFigures(const DriveName& drive, DriveFigures& figures) override {
    // No "insert a disk" box for an empty removable drive: the read just fails.
    DWORD oldMode = 0;
    ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &oldMode);
    const wchar_t root[] = {static_cast<wchar_t>(drive.path[0]), L':', L'\\', L'\0'};
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    const bool read = ::GetDiskFreeSpaceExW(root, &available, &total, nullptr) != 0;
    ::SetThreadErrorMode(oldMode, nullptr);
    figures.freeBytes = static_cast<double>(available.QuadPart);
    figures.totalBytes = static_cast<double>(total.QuadPart);
    return read;
  }

 private:
  bool listed_ = false;
  DWORD present_ = 0;
};

}  // namespace

std::unique_ptr<DriveCalls> MakeSystemDriveCalls() { return std::make_unique<WindowsDriveCalls>(); }

}  // namespace platform
