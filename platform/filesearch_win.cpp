#include "platform/filesearch.h"

#include <windows.h>

#include "platform/wide_path_win.h"
#include "runtime/error.h"

namespace platform {
namespace {

[[noreturn]] void RaiseFromError(DWORD error) {
  if (error == ERROR_ACCESS_DENIED) rt::Raise(rt::ErrorKind::PermissionDenied);
  rt::Raise(rt::ErrorKind::PathFileAccess);
}

// Closes a find handle when it goes out of scope.
class FindHandle final {
 public:
  FindHandle() = default;
  ~FindHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  void Reset(HANDLE handle) { handle_ = handle; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

bool IsNormalFile(const WIN32_FIND_DATAW& data) {
  return (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

// A path that begins with a drive letter whose drive does not exist: the
// system reports it as a missing path, but it is a failure, not an empty folder.
bool OnMissingDrive(const rt::Text& folder) {
  if (folder.size() < 2 || folder[1] != u':') return false;
  return ::GetDriveTypeW(WidePath(folder.substr(0, 2) + u"\\").c_str()) == DRIVE_NO_ROOT_DIR;
}

}  // namespace

// The find handle of one search and the entry it found last, not yet handed out.
class FileSearch::Impl {
 public:
  Impl(const rt::Text& folder, const rt::Text& namePattern) {
    if (!IsNamePattern(namePattern)) return;
    if (OnMissingDrive(folder)) rt::Raise(rt::ErrorKind::BadFileName);
    const HANDLE handle = ::FindFirstFileW(WidePath(folder + u"\\" + namePattern).c_str(), &data_);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_NO_MORE_FILES) return;
      RaiseFromError(error);
    }
    find_.Reset(handle);
    pending_ = true;
  }

  rt::Text Next() {
    while (pending_) {
      const WIN32_FIND_DATAW found = data_;
      Advance();
      if (IsNormalFile(found)) return PathText(found.cFileName);
    }
    return {};
  }

 private:
  void Advance() {
    if (::FindNextFileW(find_.Get(), &data_)) return;
    pending_ = false;
    const DWORD error = ::GetLastError();
    if (error != ERROR_NO_MORE_FILES) RaiseFromError(error);
  }

  FindHandle find_;
  WIN32_FIND_DATAW data_{};
  bool pending_ = false;  // data_ holds a name not yet handed out
};

FileSearch::FileSearch(const rt::Text& folder, const rt::Text& namePattern)
    : impl_(std::make_unique<Impl>(folder, namePattern)) {}

FileSearch::~FileSearch() = default;

rt::Text FileSearch::Next() { return impl_->Next(); }

}  // namespace platform
