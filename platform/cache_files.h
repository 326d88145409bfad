#pragma once
// Small files the program keeps for itself in the user's cache folder
// ($XDG_CACHE_HOME/spacewarden, ~/.cache/spacewarden when unset or not absolute,
// on POSIX; %LOCALAPPDATA%\Spacewarden on Windows): what it has learnt while
// running, never settings. The folder is made on the first write; a way to it
// through a link or folder of another account is refused as for the settings
// file (platform/owned_path.h), and the file itself is read and written the
// guarded way (platform/guarded_file.h), kCacheFileBound bytes at most.
// Failures never raise: a cache can be lost. Each result names the file and
// why it was left as it is, for the caller to say.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace platform {

// The largest cache file read or grown: some 70 drives with a week of samples.
inline constexpr std::size_t kCacheFileBound = 4 * 1024 * 1024;

// The program's cache folder, without a trailing separator; empty when the
// platform names none.
rt::Text UserCacheFolder();

// What a use of a cache file came to.
struct CacheOutcome final {
  bool done = false;                 // read (or written); a missing file is read as none
  std::optional<std::string> bytes;  // a read's bytes; nullopt when missing or refused
  std::string refusal;               // when not done: the file's path and the reason, for stderr
};

// The whole file `name` of the cache folder.
CacheOutcome ReadCacheFile(std::u16string_view name);

// Adds the lines at the end of the file, making it when missing; whole lines
// or nothing.
CacheOutcome AppendCacheFile(std::u16string_view name, std::string_view lines);

// Replaces the file by one holding the bytes: written beside it and swapped in,
// so a crash leaves the old file or the new one, never a part.
CacheOutcome ReplaceCacheFile(std::u16string_view name, std::string_view bytes);

}  // namespace platform
