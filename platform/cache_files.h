#pragma once
// Small files the program keeps for itself in the user's cache folder
// ($XDG_CACHE_HOME/spacewarden, ~/.cache/spacewarden when unset or not absolute,
// on POSIX; %LOCALAPPDATA%\Spacewarden on Windows): what it has learnt while
// running, never settings. The folder is made on the first write; a way to it
// through a link or folder of another account is refused as for the settings
// file (platform/owned_path.h). Failures never raise: a cache can be lost.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace platform {

// The program's cache folder, without a trailing separator; empty when the
// platform names none.
rt::Text UserCacheFolder();

// The whole file `name` of the cache folder; nullopt when it is missing or
// cannot be read.
std::optional<std::string> ReadCacheFile(std::u16string_view name);

// Adds the bytes at the end of the file, making it when missing.
bool AppendCacheFile(std::u16string_view name, std::string_view bytes);

// Replaces the file by one holding the bytes: written beside it and swapped in,
// so a crash leaves the old file or the new one, never a part.
bool ReplaceCacheFile(std::u16string_view name, std::string_view bytes);

}  // namespace platform
