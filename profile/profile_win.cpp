/*
 * Hands the profile calls to the Windows functions of the same names, with string views turned
 * into NUL-ended copies. Reads and single writes are one Windows call each. The write of several
 * entries reads the whole section, merges the entries in memory and stores the section with one
 * call. Nothing is kept between calls, and a failed write shows only in the returned bool.
 */
#include "profile/profile.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace profile {
namespace {

// The arguments as NUL-ended texts; an absent one becomes a null pointer.
class CText final {
 public:
  // Absent and empty must stay apart: to the Windows write a null key removes the section and a
  // null value removes the key, while an empty value is stored.
  explicit CText(std::optional<std::string_view> text) : present_(text.has_value()), text_(text.value_or("")) {}
  // The pointer lives as long as the object; a temporary in an argument list lasts until the call
  // has returned.
  const char* Get() const { return present_ ? text_.c_str() : nullptr; }

 private:
  bool present_;
  std::string text_;
};

DWORD Size(std::span<char> buffer) { return static_cast<DWORD>(buffer.size()); }

// The section's entries as Windows lists them, in a buffer grown until they fit.
std::vector<std::string> SectionEntries(const char* section, const char* fileName) {
  std::string buffer(4096, '\0');
  for (;;) {
    const DWORD length = ::GetPrivateProfileSectionA(section, buffer.data(), Size(buffer), fileName);
    // Windows returns the size less 2 for a cut list, 4094 for 4096 bytes. A whole list of that
    // length looks the same, so it too is read again with twice the room.
    if (length + 2 < buffer.size()) {
      buffer.resize(length);
      break;
    }
    buffer.assign(buffer.size() * 2, '\0');
  }
  std::vector<std::string> entries;
  for (std::size_t at = 0; at < buffer.size();) {
    const std::size_t nul = std::min(buffer.find('\0', at), buffer.size());
    entries.push_back(buffer.substr(at, nul - at));
    at = nul + 1;
  }
  return entries;
}

bool SameKey(std::string_view entry, std::string_view key) {
  const std::string_view name = entry.substr(0, entry.find('='));
  return std::ranges::equal(name, key, [](char a, char b) { return rt::AsciiLower(a) == rt::AsciiLower(b); });
}

}  // namespace

std::size_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                     std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileStringA(CText(section).Get(), CText(key).Get(), CText(defaultValue).Get(), buffer.data(),
                                    Size(buffer), CText(fileName).Get());
}

std::int32_t GetPrivateProfileIntA(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view fileName) {
  // Windows returns an unsigned number; the cast brings a negative one back, 4294967291 as -5.
  return static_cast<std::int32_t>(
      ::GetPrivateProfileIntA(CText(section).Get(), CText(key).Get(), defaultValue, CText(fileName).Get()));
}

bool WritePrivateProfileStringA(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value, std::string_view fileName) {
  return ::WritePrivateProfileStringA(CText(section).Get(), CText(key).Get(), CText(value).Get(),
                                      CText(fileName).Get()) != 0;
}

bool WritePrivateProfileEntries(std::string_view section, std::span<const ProfileEntry> entries,
                                std::string_view fileName, std::chrono::milliseconds /*lockWait*/) {
  const CText name(section);
  const CText file(fileName);
  // The section write below replaces everything in the section, so entries not read here first
  // would be lost.
  std::vector<std::string> lines = SectionEntries(name.Get(), file.Get());
  for (const ProfileEntry& entry : entries) {
    std::string line = std::string(entry.key) + "=" + std::string(entry.value);
    // Lines appended by this loop are searched too, so of two entries with the same key the later
    // one wins.
    const auto first = std::ranges::find_if(lines, [&](const std::string& known) { return SameKey(known, entry.key); });
    if (first == lines.end()) {
      lines.push_back(std::move(line));
    } else {
      *first = std::move(line);
    }
  }
  std::string list;
  for (const std::string& line : lines) list.append(line).push_back('\0');
  list.push_back('\0');
  return ::WritePrivateProfileSectionA(name.Get(), list.data(), file.Get()) != 0;
}

std::size_t GetPrivateProfileSectionA(std::string_view section, std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileSectionA(CText(section).Get(), buffer.data(), Size(buffer), CText(fileName).Get());
}

std::size_t GetPrivateProfileSectionNamesA(std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileSectionNamesA(buffer.data(), Size(buffer), CText(fileName).Get());
}

std::string ProfileWriteFailure() { return {}; }

std::string ProfileFileProblem(std::string_view) { return {}; }

}  // namespace profile
