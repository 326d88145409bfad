#pragma once
// Reads and writes the keys of one section of one INI file (the settings file);
// every operation goes straight to the file, texts crossing in the ANSI code page.

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace ini {

class cIniFile final {
 public:
  cIniFile();
  // Fills the list with the file's section names; the count of names. With no
  // names the list is left as it was.
  std::int32_t FoldernumSection(std::vector<rt::Text>& strSection);
  // Fills the list with the lines of the section ("key=value"); the count of
  // lines. With no lines the list is left as it was.
  std::int32_t EnumSectionString(std::vector<rt::Text>& strSectionString);
  void DeleteKeyName(const rt::Text& strKey);
  // Removes the named section, or the object's own section when the name is empty.
  void DeleteSection(const rt::Text& strSection);
  // Writes the key (an empty value keeps the key, empty); true when written.
  bool SetString(const rt::Text& strKey, const rt::Text& strValue);
  // Writes every key with its value in one rewrite of the file, all or none,
  // waiting for another writer at most `lockWait`; true when written.
  bool SetStrings(const std::vector<std::pair<rt::Text, rt::Text>>& entries, std::chrono::milliseconds lockWait);
  // The key's value; strDefault when the key is missing or its value empty.
  rt::Text GetString(const rt::Text& strKey, const rt::Text& strDefault);
  // The key's value as a number; lngDefault when missing or empty, 0 when it
  // does not start with a number.
  std::int32_t GetInteger(const rt::Text& strKey, std::int16_t lngDefault);
  void FileName(const rt::Text& strNewFileName);
  void Section(const rt::Text& strNewValue);
  const rt::Text& Section() const;
  const rt::Text& FileName() const;

 private:
  // Makes the entries of a NUL-ended list the list's contents and returns their
  // count; a text that starts with NUL (no entry) leaves the list as it was.
  static std::int32_t SplitNullString(std::vector<rt::Text>& list, rt::Text text);
  rt::Text fileName_, section_;
};

}  // namespace ini
