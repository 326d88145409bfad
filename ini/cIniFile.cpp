/*
 * Turns each operation on an INI file into one call of the profile functions, converting texts to
 * ANSI bytes on the way in and back on the way out. The object holds just the file name and the
 * section name, and no contents, so both must be set before keys are read or written. The two
 * listing methods share SplitNullString, which cuts the returned block into entries.
 */
#include "ini/cIniFile.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "profile/profile.h"

namespace ini {

namespace {

// Every read fills a buffer of this many bytes, all NUL at the start.
constexpr std::size_t kBufferSize = 32767;

}  // namespace

cIniFile::cIniFile() = default;

// The whole buffer is converted, padding included; the split stops at the empty entry that ends
// the list, so the returned length is not needed.
std::int32_t cIniFile::FoldernumSection(std::vector<rt::Text>& strSection) {
  std::string buffer(kBufferSize, '\0');
  profile::GetPrivateProfileSectionNamesA(buffer, platform::ToAnsi(fileName_));
  return SplitNullString(strSection, platform::FromAnsi(buffer));
}

// The text is taken by value because the loop eats it from the front.
std::int32_t cIniFile::SplitNullString(std::vector<rt::Text>& list, rt::Text text) {
  std::int32_t count = 0;
  // A NUL at position 0 is an empty entry and ends the list: "ab", NUL, "c", NUL, NUL gives two
  // entries, found at 2 and then 1, and stops at 0. Characters with no NUL after them are not
  // taken as an entry.
  for (auto nul = text.find(u'\0'); nul != rt::Text::npos && nul > 0; nul = text.find(u'\0')) {
    // Growing from the count, not from the list's old size, drops former contents: a list of five
    // is cut to one at the first entry, then grows to two.
    list.resize(static_cast<std::size_t>(count) + 1);
    list[static_cast<std::size_t>(count)] = text.substr(0, nul);
    text.erase(0, nul + 1);
    ++count;
  }
  return count;
}

std::int32_t cIniFile::EnumSectionString(std::vector<rt::Text>& strSectionString) {
  std::string buffer(kBufferSize, '\0');
  profile::GetPrivateProfileSectionA(platform::ToAnsi(section_), buffer, platform::ToAnsi(fileName_));
  return SplitNullString(strSectionString, platform::FromAnsi(buffer));
}

// The missing value is what removes the key; an empty string would keep it.
void cIniFile::DeleteKeyName(const rt::Text& strKey) {
  profile::WritePrivateProfileStringA(platform::ToAnsi(section_), platform::ToAnsi(strKey), std::nullopt,
                                      platform::ToAnsi(fileName_));
}

void cIniFile::DeleteSection(const rt::Text& strSection) {
  const rt::Text& section = strSection.empty() ? section_ : strSection;
  // With neither key nor value the call removes the section as a whole.
  profile::WritePrivateProfileStringA(platform::ToAnsi(section), std::nullopt, std::nullopt,
                                      platform::ToAnsi(fileName_));
}

bool cIniFile::SetString(const rt::Text& strKey, const rt::Text& strValue) {
  return profile::WritePrivateProfileStringA(platform::ToAnsi(section_), platform::ToAnsi(strKey),
                                             platform::ToAnsi(strValue), platform::ToAnsi(fileName_));
}

bool cIniFile::SetStrings(const std::vector<std::pair<rt::Text, rt::Text>>& entries,
                          std::chrono::milliseconds lockWait) {
  // The converted strings get their own vector, which outlives the write, so the entries stay
  // valid even where they only refer to these bytes. It is filled completely before the entries
  // are built, so no string moves afterwards.
  std::vector<std::pair<std::string, std::string>> bytes;
  bytes.reserve(entries.size());
  for (const auto& [key, value] : entries) bytes.emplace_back(platform::ToAnsi(key), platform::ToAnsi(value));
  std::vector<profile::ProfileEntry> list;
  list.reserve(bytes.size());
  for (const auto& [key, value] : bytes) list.push_back({key, value});
  return profile::WritePrivateProfileEntries(platform::ToAnsi(section_), list, platform::ToAnsi(fileName_), lockWait);
}

rt::Text cIniFile::GetString(const rt::Text& strKey, const rt::Text& strDefault) {
  std::string buffer(kBufferSize, '\0');
  const std::size_t length =
      profile::GetPrivateProfileStringA(platform::ToAnsi(section_), platform::ToAnsi(strKey),
                                        platform::ToAnsi(strDefault), buffer, platform::ToAnsi(fileName_));
  // The result counts bytes of the code page, so the cut is made on the bytes:
  // double-byte characters come back whole and none of the padding is kept.
  // A value ends at its first NUL, whatever the count says.
  buffer.resize(std::min({length, buffer.size(), buffer.find('\0')}));
  rt::Text value = platform::FromAnsi(buffer);
  // The profile call supplies the default for a missing key; this line covers a key that is
  // present with an empty value. The default is returned as given, without the trip through the
  // code page.
  return value.empty() ? strDefault : value;
}

// The default is limited to 16 bits, while the value read may use the full 32.
std::int32_t cIniFile::GetInteger(const rt::Text& strKey, std::int16_t lngDefault) {
  return profile::GetPrivateProfileIntA(platform::ToAnsi(section_), platform::ToAnsi(strKey), lngDefault,
                                        platform::ToAnsi(fileName_));
}

void cIniFile::FileName(const rt::Text& strNewFileName) { fileName_ = strNewFileName; }

void cIniFile::Section(const rt::Text& strNewValue) { section_ = strNewValue; }

const rt::Text& cIniFile::Section() const { return section_; }

const rt::Text& cIniFile::FileName() const { return fileName_; }

}  // namespace ini
