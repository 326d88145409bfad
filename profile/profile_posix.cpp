#include "profile/profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/guarded_file.h"
#include "platform/owned_path.h"
#include "platform/profile_file_posix.h"
#include "profile/lines.h"
#include "runtime/text.h"

namespace profile {
namespace {

// The longest start of `bytes`, at most `limit` bytes long, that does not end
// inside a character of the code page. A character has at most four bytes, so
// the cut moves back by three bytes at most; bytes that do not decode anyway
// are cut where they are.
std::size_t CharacterCut(std::string_view bytes, std::size_t limit) {
  if (bytes.size() <= limit) return bytes.size();
  const rt::Text whole = platform::FromAnsi(bytes);
  for (std::size_t cut = limit; cut > 0 && limit - cut < 4; --cut) {
    const rt::Text head = platform::FromAnsi(bytes.substr(0, cut));
    if (std::u16string_view(whole).starts_with(head)) return cut;
  }
  return limit;
}

// Whether a list that exactly fills the buffer counts as cut: Windows cuts the
// section names then, and places a section's entries whole.
enum class ExactFit { Fits, Cut };

// Places entries in the buffer as a NUL-ended list, whole entries only. When
// not all fit, the result is buffer.size() - 2, as on Windows, and the bytes up
// to there are NUL after the last whole entry, so the result counts only bytes
// that were written.
std::size_t PlaceList(const std::vector<rt::Text>& entries, std::span<char> buffer, ExactFit exactFit) {
  if (buffer.empty()) return 0;
  std::size_t used = 0;
  for (const rt::Text& text : entries) {
    const std::string entry = platform::ToAnsi(text);
    // Room for the entry, its NUL and the NUL that ends the list.
    const std::size_t needed = used + entry.size() + 2;
    if (needed > buffer.size() || (exactFit == ExactFit::Cut && needed == buffer.size())) {
      std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(used), buffer.end(), '\0');
      return buffer.size() >= 2 ? buffer.size() - 2 : 0;
    }
    std::copy(entry.begin(), entry.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    used += entry.size();
    buffer[used++] = '\0';
  }
  buffer[used] = '\0';
  return used;
}

// A text that a write would turn into different lines than the ones meant.
bool BreaksLines(std::u16string_view text) {
  return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != text.npos;
}

// Names are checked as characters, so that a double-byte character whose
// second byte is "]" or "=" is a name like any other.
bool WritableNames(std::u16string_view section, const std::optional<rt::Text>& key,
                   const std::optional<rt::Text>& value) {
  if (BreaksLines(section) || section.find(u']') != section.npos) return false;
  if (key && (key->empty() || BreaksLines(*key) || key->find(u'=') != key->npos || key->starts_with(u'[') ||
              key->starts_with(u';'))) {
    return false;
  }
  return !value || !BreaksLines(*value);
}

int DigitOf(char16_t c, int base) {
  int digit = 99;
  if (c >= u'0' && c <= u'9') digit = c - u'0';
  if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
  if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
  return digit < base ? digit : -1;
}

// The numeric value at the start of a text: an optional sign, then decimal
// digits or "0x" and hexadecimal digits; 0 when no digit follows. Beyond the
// 32-bit range the nearest 32-bit value.
std::int32_t LeadingNumber(std::u16string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') && DigitOf(text[2], 16) >= 0) {
    base = 16;
    text.remove_prefix(2);
  }
  // The magnitude stops growing just past the 32-bit range, however many digits follow.
  constexpr std::int64_t kCap = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (const char16_t c : text) {
    const int digit = DigitOf(c, base);
    if (digit < 0) break;
    magnitude = std::min(magnitude * base + digit, kCap);
  }
  const std::int64_t number = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

// Why this thread's last write that failed did.
thread_local std::string lastWriteFailure;

bool Failed(std::string reason) {
  lastWriteFailure = std::move(reason);
  return false;
}

constexpr const char* kNotOwnWay = "the way to it is not the user's own (a link or folder of another account)";

// The lines of a file that could be read; a missing file has none. The path
// has its links resolved (platform::OwnedSettingsPath).
std::optional<ProfileLines> ReadResolvedLines(const std::string& path) {
  const platform::GuardedRead content = platform::ReadGuardedFile(path, kProfileFileBound);
  if (content.load == platform::GuardedRead::Load::Refused) {
    lastWriteFailure = content.reason;
    return std::nullopt;
  }
  return ProfileLines(content.bytes);
}

// The lines of the file, when the way to it is the user's own.
std::optional<ProfileLines> ReadLines(std::string_view fileName) {
  const std::optional<std::string> path = platform::OwnedSettingsPath(fileName);
  if (!path) return std::nullopt;
  return ReadResolvedLines(*path);
}

// The value of a key as read, or nullopt when the file, section or key is missing.
std::optional<rt::Text> ReadValue(std::string_view section, std::string_view key, std::string_view fileName) {
  const std::optional<ProfileLines> lines = ReadLines(fileName);
  if (!lines) return std::nullopt;
  return lines->Value(TrimBlanks(platform::FromAnsi(section)), TrimBlanks(platform::FromAnsi(key)));
}

std::optional<rt::Text> Decoded(std::optional<std::string_view> bytes) {
  if (!bytes) return std::nullopt;
  return platform::FromAnsi(*bytes);
}

// What a write asks for: with a key and a value, set the key; with a key and
// no value, remove the key; with neither, remove the section.
struct Change final {
  rt::Text section;
  std::optional<rt::Text> key;
  std::optional<rt::Text> value;
};

struct Rewrite final {
  bool readable = false;
  bool changes = false;
  std::string bytes;
};

// The file's bytes after the changes, and whether they differ from the file's.
Rewrite Rewritten(const std::string& path, std::span<const Change> changes) {
  std::optional<ProfileLines> lines = ReadResolvedLines(path);
  if (!lines) return {};
  const std::string before = lines->Bytes();
  for (const Change& change : changes) {
    if (!change.key) {
      lines->RemoveSection(change.section);
    } else if (!change.value) {
      lines->RemoveKey(change.section, *change.key);
    } else {
      lines->SetValue(change.section, *change.key, *change.value);
    }
  }
  Rewrite rewrite{true, false, lines->Bytes()};
  rewrite.changes = rewrite.bytes != before;
  return rewrite;
}

Change ChangeOf(std::string_view section, std::optional<std::string_view> key, std::optional<std::string_view> value) {
  Change change{rt::Text(TrimBlanks(platform::FromAnsi(section))), Decoded(key), Decoded(value)};
  if (change.key) change.key = rt::Text(TrimBlanks(*change.key));
  return change;
}

// Makes every change in one rewrite under the lock, or none.
bool WriteChanges(std::span<const Change> changes, std::string_view fileName, std::chrono::milliseconds lockWait) {
  for (const Change& change : changes) {
    if (!WritableNames(change.section, change.key, change.value)) {
      return Failed("a name or value would break its lines");
    }
  }
  const std::optional<std::string> path = platform::OwnedSettingsPath(fileName);
  if (!path) return Failed(kNotOwnWay);
  // A write that changes nothing leaves the file alone and needs no lock.
  const Rewrite unlocked = Rewritten(*path, changes);
  if (!unlocked.readable) return false;
  if (!unlocked.changes) return true;
  platform::ExclusiveWrite write(*path, lockWait);
  if (!write.Locked()) return Failed("another writer holds it, or the file beside it cannot be made");
  // Read again under the lock: another writer may have replaced the file since.
  const Rewrite locked = Rewritten(*path, changes);
  if (!locked.readable) return false;
  if (!locked.changes) return true;
  platform::GuardedWrite replaced = write.Replace(locked.bytes);
  return replaced.done || Failed(std::move(replaced.reason));
}

}  // namespace

std::size_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                     std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  const std::optional<rt::Text> found = ReadValue(section, key, fileName);
  const std::string text =
      found ? platform::ToAnsi(*found) : std::string(defaultValue.substr(0, defaultValue.find_last_not_of(" \t") + 1));
  const std::size_t length = CharacterCut(text, buffer.size() - 1);
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
  return length;
}

std::int32_t GetPrivateProfileIntA(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view fileName) {
  const std::optional<rt::Text> found = ReadValue(section, key, fileName);
  if (!found || found->empty()) return defaultValue;
  return LeadingNumber(*found);
}

std::string ProfileWriteFailure() { return lastWriteFailure; }

std::string ProfileFileProblem(std::string_view fileName) {
  const std::optional<std::string> path = platform::OwnedSettingsPath(fileName);
  if (!path) return kNotOwnWay;
  const platform::GuardedRead read = platform::ReadGuardedFile(*path, kProfileFileBound);
  if (read.load == platform::GuardedRead::Load::Refused)
    return "it is not read (" + read.reason + "), so the defaults are used";
  struct stat info {};
  if (::stat(path->c_str(), &info) != 0 || platform::OwnerKept(info.st_uid, info.st_gid)) return {};
  return "its owner or group (" + std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) +
         ") cannot be kept by a save, so every save of it will fail";
}

bool WritePrivateProfileStringA(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value, std::string_view fileName) {
  const Change change = ChangeOf(section, key, value);
  return WriteChanges(std::span(&change, 1), fileName, kProfileLockWait);
}

bool WritePrivateProfileEntries(std::string_view section, std::span<const ProfileEntry> entries,
                                std::string_view fileName, std::chrono::milliseconds lockWait) {
  std::vector<Change> changes;
  changes.reserve(entries.size());
  for (const ProfileEntry& entry : entries) changes.push_back(ChangeOf(section, entry.key, entry.value));
  return WriteChanges(changes, fileName, lockWait);
}

std::size_t GetPrivateProfileSectionA(std::string_view section, std::span<char> buffer, std::string_view fileName) {
  const std::optional<ProfileLines> lines = ReadLines(fileName);
  return PlaceList(lines ? lines->SectionEntries(TrimBlanks(platform::FromAnsi(section))) : std::vector<rt::Text>(),
                   buffer, ExactFit::Fits);
}

std::size_t GetPrivateProfileSectionNamesA(std::span<char> buffer, std::string_view fileName) {
  const std::optional<ProfileLines> lines = ReadLines(fileName);
  return PlaceList(lines ? lines->SectionNames() : std::vector<rt::Text>(), buffer, ExactFit::Cut);
}

}  // namespace profile
