#include "platform/cache_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/codepage.h"
#include "platform/guarded_file.h"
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

// Why the program's own folder, as found at `folder`, is not one to keep files
// in: it must be a folder of the user's that no one else may write. Empty when
// it is one or is missing.
std::string UnownedFolder(const std::string& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return "its folder is not a folder";
  if (info.st_uid != ::geteuid()) return "its folder belongs to another account";
  if ((info.st_mode & 022) != 0) return "its folder may be written by others";
  return {};
}

struct CachePath final {
  std::string path;     // the file's path, its folder's links resolved
  std::string refusal;  // when the way is not to be taken: why
};

// The file's path in the cache folder when the way to the folder is the user's
// own, with the folders made (only the user may enter the program's own). The
// file's own name is never resolved: a link there is refused as such.
CachePath CacheFilePath(std::u16string_view name, bool makeFolders) {
  const std::string folder = CacheFolderBytes();
  const std::string file = "/" + ToAnsi(rt::Text(name));
  if (folder.empty()) return {{}, "no cache folder is known (HOME is not set)"};
  if (makeFolders) {
    if (!OwnedSettingsPath(CacheHome())) return {folder + file, "the way to it is not the user's own"};
    ::mkdir(CacheHome().c_str(), 0700);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {folder + file, std::strerror(errno)};
  }
  // A folder made just now by someone else is caught here.
  const std::optional<std::string> resolved = OwnedSettingsPath(folder);
  if (!resolved) return {folder + file, "the way to it is not the user's own"};
  if (std::string why = UnownedFolder(*resolved); !why.empty()) return {folder + file, std::move(why)};
  return {*resolved + file, {}};
}

CacheOutcome Refusal(const std::string& path, const std::string& reason) {
  return {false, std::nullopt, path + ": " + reason};
}

CacheOutcome Outcome(const std::string& path, const GuardedWrite& write) {
  return write.done ? CacheOutcome{true, std::nullopt, {}} : Refusal(path, write.reason);
}

}  // namespace

rt::Text UserCacheFolder() { return FromAnsi(CacheFolderBytes()); }

CacheOutcome ReadCacheFile(std::u16string_view name) {
  const CachePath file = CacheFilePath(name, false);
  if (!file.refusal.empty()) return Refusal(file.path, file.refusal);
  GuardedRead read = ReadGuardedFile(file.path, kCacheFileBound);
  if (read.load == GuardedRead::Load::Refused) return Refusal(file.path, read.reason);
  if (read.load == GuardedRead::Load::Missing) return {true, std::nullopt, {}};
  return {true, std::move(read.bytes), {}};
}

CacheOutcome AppendCacheFile(std::u16string_view name, std::string_view lines) {
  const CachePath file = CacheFilePath(name, true);
  if (!file.refusal.empty()) return Refusal(file.path, file.refusal);
  return Outcome(file.path, AppendGuardedLines(file.path, lines, kCacheFileBound));
}

CacheOutcome ReplaceCacheFile(std::u16string_view name, std::string_view bytes) {
  const CachePath file = CacheFilePath(name, true);
  if (!file.refusal.empty()) return Refusal(file.path, file.refusal);
  return Outcome(file.path, ReplaceGuardedFile(file.path, bytes));
}

}  // namespace platform
