#include "platform/cache_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/file_descriptor_posix.h"
#include "platform/io_posix.h"
#include "platform/owned_path.h"

namespace platform {
namespace {

// The cache folder's parent: $XDG_CACHE_HOME, or ~/.cache beside the settings
// folder's default when it is unset or relative (the XDG base directory rules).
std::string CacheHome() {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome != nullptr && cacheHome[0] == '/') return cacheHome;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return {};
  std::string folder = home;
  if (folder.back() != '/') folder += '/';
  return folder + ".cache";
}

std::string CacheFolderBytes() {
  const std::string home = CacheHome();
  return home.empty() ? std::string() : home + "/spacewarden";
}

// The file's path when the way to it is the user's own, with the folders made
// (only the user may enter the program's own); nullopt otherwise.
std::optional<std::string> OwnedCachePath(std::u16string_view name, bool makeFolders) {
  const std::string folder = CacheFolderBytes();
  if (folder.empty()) return std::nullopt;
  const std::optional<std::string> path = OwnedSettingsPath(folder + "/" + ToAnsi(rt::Text(name)));
  if (!path) return std::nullopt;
  if (makeFolders) {
    ::mkdir(CacheHome().c_str(), 0700);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    // A folder made just now by someone else is caught here.
    if (!OwnedSettingsPath(*path)) return std::nullopt;
  }
  return path;
}

bool WriteFile(const std::string& path, std::string_view bytes, int flags) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | flags, 0600));
  return fd.Valid() && WriteAll(fd.Get(), bytes) && fd.Close();
}

}  // namespace

rt::Text UserCacheFolder() { return FromAnsi(CacheFolderBytes()); }

std::optional<std::string> ReadCacheFile(std::u16string_view name) {
  const std::optional<std::string> path = OwnedCachePath(name, false);
  if (!path) return std::nullopt;
  const FileDescriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  std::string bytes;
  if (!fd.Valid() || !ReadAll(fd.Get(), bytes)) return std::nullopt;
  return bytes;
}

bool AppendCacheFile(std::u16string_view name, std::string_view bytes) {
  const std::optional<std::string> path = OwnedCachePath(name, true);
  return path && WriteFile(*path, bytes, O_APPEND);
}

bool ReplaceCacheFile(std::u16string_view name, std::string_view bytes) {
  const std::optional<std::string> path = OwnedCachePath(name, true);
  if (!path) return false;
  const std::string fresh = *path + ".new";
  ::unlink(fresh.c_str());
  if (WriteFile(fresh, bytes, O_EXCL) && ::rename(fresh.c_str(), path->c_str()) == 0) return true;
  ::unlink(fresh.c_str());
  return false;
}

}  // namespace platform
