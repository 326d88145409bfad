/*
 * Answers start-up's questions about files and folders through the wide Windows calls, and creates
 * or fills them. Paths given by callers go through WidePath just before the system call. The tests
 * turn a failure of any cause into false, while the functions that create or write raise through
 * RaiseFromLastError. ScopedHandle closes an opened file on every way out, a raised error
 * included.
 */
#include "platform/filesystem.h"

#include <windows.h>

#include <string>

#include "platform/wide_path_win.h"
#include "runtime/error.h"

namespace platform {
namespace {

// Reads the thread's last error, so it has to run before another system call replaces it. The
// cases need no break because rt::Raise does not return.
[[noreturn]] void RaiseFromLastError() {
  switch (::GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      rt::Raise(rt::ErrorKind::FileExists);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      rt::Raise(rt::ErrorKind::PathNotFound);
    case ERROR_ACCESS_DENIED:
      rt::Raise(rt::ErrorKind::PermissionDenied);
    default:
      rt::Raise(rt::ErrorKind::PathFileAccess);
  }
}

// Closes a file handle when it goes out of scope.
class ScopedHandle final {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not as null, so that is the value to
    // skip.
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

const char16_t kPathSeparator = u'\\';

rt::Text ProgramFolder() {
  wchar_t buffer[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  rt::Text path(buffer, buffer + length);
  const auto separator = path.find_last_of(u'\\');
  // "C:\App\run.exe" is cut to "C:\App". A failed query gives length 0, finds no separator and
  // returns an empty text.
  if (separator != rt::Text::npos) path.resize(separator);
  return path;
}

bool PathExists(const rt::Text& path) {
  return ::GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool NormalFileExists(const rt::Text& path) {
  const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool FolderTakesNewFiles(const rt::Text& folder) {
  // The probe is deleted by the system when its handle closes.
  const std::wstring probe =
      WidePath(folder) + L"\\.spacewarden-write-test-" + std::to_wstring(::GetCurrentProcessId());
  // CREATE_NEW fails when the name is taken, so the probe cannot open, and then delete on closing,
  // a file that was already there.
  const ScopedHandle file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                        nullptr));
  return file.Get() != INVALID_HANDLE_VALUE;
}

// The private-profile functions rewrite the file in its place.
bool FileCanBeRewritten(const rt::Text& path) {
  // OPEN_EXISTING keeps the test from creating a missing file, and nothing is written through the
  // handle.
  const ScopedHandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.Get() != INVALID_HANDLE_VALUE;
}

void CreateFolder(const rt::Text& path) {
  if (!::CreateDirectoryW(WidePath(path).c_str(), nullptr)) RaiseFromLastError();
}

void CreateTextFile(const rt::Text& path) {
  const ScopedHandle file(
      ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  // A name already taken arrives here as ERROR_FILE_EXISTS and is raised as FileExists.
  if (file.Get() == INVALID_HANDLE_VALUE) RaiseFromLastError();
}

void WriteFileBytes(const rt::Text& path, std::string_view bytes) {
  // CREATE_ALWAYS empties an existing file on opening, so a failure further down does not bring
  // the old contents back.
  const ScopedHandle file(
      ::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) RaiseFromLastError();
  DWORD written = 0;
  if (!::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    RaiseFromLastError();
  }
}

}  // namespace platform
