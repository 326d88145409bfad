/*
 * Reads, appends to and replaces small files in one folder below the user's configuration folder.
 * Each operation builds the path first, returns a refusal when no folder is known, and otherwise
 * passes the widened path to the guarded file functions and turns their result into a
 * CacheOutcome. Only the two writes try to make the folder.
 */
#include "platform/cache_files.h"

#include <windows.h>

#include "platform/guarded_file.h"
#include "platform/user_config.h"
#include "platform/wide_path_win.h"

namespace platform {
namespace {

// Empty when no folder is known; callers must test for that before using the path.
rt::Text CachePath(std::u16string_view name) {
  const rt::Text folder = UserCacheFolder();
  return folder.empty() ? rt::Text() : folder + u"\\" + rt::Text(name);
}

CacheOutcome Refusal(const rt::Text& path, const std::string& reason) {
  return {false, std::nullopt, rt::Utf8(path) + ": " + reason};
}

CacheOutcome Outcome(const rt::Text& path, const GuardedWrite& write) {
  return write.done ? CacheOutcome{true, std::nullopt, {}} : Refusal(path, write.reason);
}

constexpr const char* kNoFolder = "no cache folder is known";

}  // namespace

// The profile's own local folder, which only its account may write.
rt::Text UserCacheFolder() {
  const rt::Text local = UserConfigFolder();
  return local.empty() ? rt::Text() : local + u"\\Spacewarden";
}

CacheOutcome ReadCacheFile(std::u16string_view name) {
  const rt::Text path = CachePath(name);
  // With no path to name, the refusal carries the bare file name.
  if (path.empty()) return Refusal(rt::Text(name), kNoFolder);
  GuardedRead read = ReadGuardedFile(WidePath(path), kCacheFileBound);
  if (read.load == GuardedRead::Load::Refused) return Refusal(path, read.reason);
  // A missing file counts as done, without bytes, so callers can tell it from a refusal.
  if (read.load == GuardedRead::Load::Missing) return {true, std::nullopt, {}};
  return {true, std::move(read.bytes), {}};
}

CacheOutcome AppendCacheFile(std::u16string_view name, std::string_view lines) {
  const rt::Text path = CachePath(name);
  if (path.empty()) return Refusal(rt::Text(name), kNoFolder);
  ::CreateDirectoryW(WidePath(UserCacheFolder()).c_str(), nullptr);
  // CreateDirectoryW also fails when the folder exists, so its result is ignored and the append
  // decides the outcome.
  return Outcome(path, AppendGuardedLines(WidePath(path), lines, kCacheFileBound));
}

CacheOutcome ReplaceCacheFile(std::u16string_view name, std::string_view bytes) {
  const rt::Text path = CachePath(name);
  if (path.empty()) return Refusal(rt::Text(name), kNoFolder);
  ::CreateDirectoryW(WidePath(UserCacheFolder()).c_str(), nullptr);
  return Outcome(path, ReplaceGuardedFile(WidePath(path), bytes));
}

}  // namespace platform
