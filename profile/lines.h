#pragma once
// The lines of one INI file as the POSIX private-profile functions see them:
// decoded to text for every comparison, kept as read for writing back. Lines an
// edit does not touch keep their bytes and line ends; new and changed lines are
// written in the file's own encoding and line end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace profile {

// How a file's text is stored, told by its first bytes: UTF-16 with a
// byte-order mark (either byte order), or the ANSI code page, after a UTF-8
// byte-order mark or without one.
enum class TextEncoding { CodePage, Utf16Le, Utf16Be };

// One line as read: its text, its bytes without the line end, and its line end
// ("\r\n", "\n", "\r", or nothing for a last line without one).
struct ProfileLine final {
  rt::Text text;
  std::string bytes;
  rt::Text end;
};

class ProfileLines final {
 public:
  ProfileLines() = default;
  explicit ProfileLines(std::string_view fileBytes);

  // The file as it would be written: the byte-order mark, then every line.
  std::string Bytes() const;

  // The value of the key, blanks and quotes removed; nullopt when the section
  // or key is missing.
  std::optional<rt::Text> Value(std::u16string_view section, std::u16string_view key) const;
  // The entries of the first section of that name, "key=value" or a bare line.
  std::vector<rt::Text> SectionEntries(std::u16string_view section) const;
  // Each section name once, as first written, in file order.
  std::vector<rt::Text> SectionNames() const;

  void SetValue(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  void RemoveKey(std::u16string_view section, std::u16string_view key);
  void RemoveSection(std::u16string_view section);

 private:
  std::size_t NextSection(std::size_t from, std::u16string_view name) const;
  std::size_t SectionEnd(std::size_t header) const;
  std::size_t FindKey(std::size_t header, std::u16string_view key, bool withValueOnly) const;
  void Replace(std::size_t line, rt::Text text);
  void Insert(std::size_t at, rt::Text text);
  std::string Encode(std::u16string_view text) const;

  TextEncoding encoding_ = TextEncoding::CodePage;
  std::string byteOrderMark_;
  rt::Text lineEnd_ = u"\r\n";
  std::vector<ProfileLine> lines_;
};

// Blanks (spaces, tabs) removed from both ends.
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace profile
