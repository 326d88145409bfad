#include "platform/drives_system.h"

// clang-format off
#include <windows.h>
#include <winternl.h>
// clang-format on

#include <map>
#include <mutex>

namespace platform {
namespace {

// Wine exports this from its ntdll; Windows does not.
bool RunningUnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A handle on a drive's root folder, closed by its last owner: a reader stuck in
// a call on it keeps it open until the call returns.
class DriveRoot final {
 public:
  explicit DriveRoot(HANDLE handle) : handle_(handle) {}
  ~DriveRoot() { ::CloseHandle(handle_); }
  DriveRoot(const DriveRoot&) = delete;
  DriveRoot& operator=(const DriveRoot&) = delete;
  HANDLE Handle() const { return handle_; }

 private:
  const HANDLE handle_;
};

std::shared_ptr<DriveRoot> OpenDriveRoot(char letter) {
  const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
  // No "insert a disk" box for an empty removable drive: the open just fails.
  DWORD oldMode = 0;
  ::SetThreadErrorMode(SEM_FAILCRITICALERRORS, &oldMode);
  const HANDLE handle = ::CreateFileW(root, FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ::SetThreadErrorMode(oldMode, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_shared<DriveRoot>(handle);
}

// The figures of the volume `root` lies on, for the calling account (quotas
// included), as GetDiskFreeSpaceExW gives them.
bool ReadVolumeFigures(const DriveRoot& root, DriveFigures& figures) {
  IO_STATUS_BLOCK status{};
  FILE_FS_FULL_SIZE_INFORMATION size{};
  if (!NT_SUCCESS(::NtQueryVolumeInformationFile(root.Handle(), &status, &size, sizeof size,
                                                 FileFsFullSizeInformation))) {
    return false;
  }
  const double unit = static_cast<double>(size.SectorsPerAllocationUnit) * size.BytesPerSector;
  figures.freeBytes = static_cast<double>(size.CallerAvailableAllocationUnits.QuadPart) * unit;
  figures.totalBytes = static_cast<double>(size.TotalAllocationUnits.QuadPart) * unit;
  return true;
}

// The logical drives A: to Z:. Drives come and go without notice, so the set is
// asked for on every round and listed again when it differs from the last.
//
// Under Wine every open of a file makes the single-threaded wineserver look at
// the file's device with fstatfs the first time it meets the device, that is
// whenever no handle on it is open. For a drive that hangs in statfs this
// stops the server, and with it every thread of every Windows program, the
// window thread included. So under Wine each drive's root stays open from its
// first reading on: the server meets the device once, and a later reading only
// asks the volume through the open handle, from the reader's own thread. On
// Windows a handle held open would keep a removable drive from being removed
// safely, so there each reading opens the root and closes it again.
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
    ForgetRootsOfDrivesGone(present);
    return true;
  }

  // A drive without medium or not ready is unreadable; a disconnected mapped
  // drive can block here until the network gives up.
  bool ReadFigures(const DriveName& drive, DriveFigures& figures) override {
    const char letter = drive.path[0];
    std::shared_ptr<DriveRoot> root = keepRootsOpen_ ? KeptRoot(letter) : nullptr;
    if (root == nullptr) root = OpenDriveRoot(letter);
    if (root == nullptr) return false;
    const bool read = ReadVolumeFigures(*root, figures);
    if (keepRootsOpen_) Keep(letter, read ? root : nullptr);
    return read;
  }

 private:
  std::shared_ptr<DriveRoot> KeptRoot(char letter) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto kept = roots_.find(letter);
    return kept == roots_.end() ? nullptr : kept->second;
  }

  // A root that could not be read is let go, so the next reading opens it afresh
  // (a medium changed, a share connected again).
  void Keep(char letter, std::shared_ptr<DriveRoot> root) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (root == nullptr) {
      roots_.erase(letter);
    } else {
      roots_[letter] = std::move(root);
    }
  }

  void ForgetRootsOfDrivesGone(DWORD present) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(roots_, [present](const auto& kept) { return (present & (1u << (kept.first - 'A'))) == 0; });
  }

  const bool keepRootsOpen_ = RunningUnderWine();
  bool listed_ = false;
  DWORD present_ = 0;
  std::mutex mutex_;  // readings of different drives may run on several threads at once
  std::map<char, std::shared_ptr<DriveRoot>> roots_;
};

}  // namespace

std::unique_ptr<DriveCalls> MakeSystemDriveCalls(MountTableDrives /*drivesOf*/) { return std::make_unique<WindowsDriveCalls>(); }

}  // namespace platform
