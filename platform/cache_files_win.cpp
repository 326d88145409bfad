/*
 * Reads, appends to and replaces small files in one folder under the user's configuration folder.
 * Reading and both kinds of writing build their path through CachePath, where an empty path means
 * that no folder is known and the call fails. Both writers go through WriteFile, which makes the
 * folder first; reading makes nothing.
 */
#include "platform/cache_files.h"

#include <windows.h>

#include "platform/unique_handle_win.h"
#include "platform/user_config.h"
#include "platform/wide_path_win.h"

namespace platform {
namespace {

std::wstring CachePath(std::u16string_view name) {
  const rt::Text folder = UserCacheFolder();
  if (folder.empty()) return {};
  return WidePath(folder + u"\\" + rt::Text(name));
}

// The opened file, or none.
UniqueHandle Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
  HANDLE file = ::CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null; turning it into null lets
  // callers test the handle with a plain "!file".
  return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteFile(const std::wstring& path, std::string_view bytes, DWORD access, DWORD disposition) {
  // The result of making the folder is not checked: it fails when the folder exists, and a folder
  // that is really absent makes the open below fail.
  const rt::Text folder = UserCacheFolder();
  ::CreateDirectoryW(WidePath(folder).c_str(), nullptr);
  // Share mode 0 keeps every other open out until this handle closes.
  const UniqueHandle file = Open(path, access, 0, disposition);
  if (!file) return false;
  DWORD written = 0;
  return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

// The profile's own local folder, which only its account may write.
rt::Text UserCacheFolder() {
  const rt::Text local = UserConfigFolder();
  return local.empty() ? rt::Text() : local + u"\\Spacewarden";
}

std::optional<std::string> ReadCacheFile(std::u16string_view name) {
  const std::wstring path = CachePath(name);
  if (path.empty()) return std::nullopt;
  const UniqueHandle file = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

bool AppendCacheFile(std::u16string_view name, std::string_view bytes) {
  const std::wstring path = CachePath(name);
  // Append access without general write access puts the bytes at the file's end, with no seek.
  return !path.empty() && WriteFile(path, bytes, FILE_APPEND_DATA, OPEN_ALWAYS);
}

bool ReplaceCacheFile(std::u16string_view name, std::string_view bytes) {
  const std::wstring path = CachePath(name);
  if (path.empty()) return false;
  const std::wstring fresh = path + L".new";
  // CREATE_ALWAYS empties a leftover ".new"; WriteFile has closed its unshared handle before the
  // move needs the file.
  return WriteFile(fresh, bytes, GENERIC_WRITE, CREATE_ALWAYS) &&
         ::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace platform
