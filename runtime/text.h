#pragma once
// The program's text type: a sequence of 16-bit characters (UTF-16), positions
// counted from 1 where the program's procedures speak of positions.

#include <string>
#include <string_view>

namespace rt {

using Text = std::u16string;

// UTF-8 to the program's text and back (for literals, file names and logs).
// Each ill-formed piece of UTF-8 (a maximal subpart, runtime/utf8.h) becomes one
// U+FFFD, and the bytes after it decode as they would on their own.
Text FromUtf8(std::string_view utf8);
std::string Utf8(std::u16string_view text);

// The text without the blanks (U+0020) at its front and end.
Text Trim(std::u16string_view text);
// The text without the blanks at its front.
Text TrimFront(std::u16string_view text);

// A-Z as a-z, every other character as it is: the one case fold of the names
// the program compares without regard to case (wildcards, settings keys, host
// names, date letters).
template <class Char>
constexpr Char AsciiLower(Char c) {
  return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

// Characters start..start+count-1 (start counted from 1), fewer when the text ends earlier.
Text Mid(std::u16string_view text, std::size_t start, std::size_t count = std::u16string_view::npos);

}  // namespace rt
