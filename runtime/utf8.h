#pragma once
// UTF-8 and UTF-16 one character at a time: the pieces that the conversions of
// texts and file names are built from. Decoding UTF-8 validates it, so every
// value it yields is a Unicode scalar value written in its one shortest form.

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The first character of `bytes` (not empty). For a well-formed sequence: its
// value and its 1 to 4 bytes. Otherwise `wellFormed` is false, the value is
// U+FFFD and `length` covers the maximal subpart: the longest start of a well-formed sequence (2 or
// 3 bytes), or the one byte that starts none. The byte that cut a sequence short
// is not part of it and starts the next character.
struct Utf8Char {
  char32_t value;
  std::size_t length;
  bool wellFormed;
};
Utf8Char DecodeUtf8(std::string_view bytes);

// The first character of `units` (not empty): a surrogate pair gives its value
// and length 2; any other unit, a lone surrogate too, is its own value.
struct Utf16Char {
  char32_t value;
  std::size_t length;
};
Utf16Char DecodeUtf16(std::u16string_view units);

constexpr bool IsSurrogate(char32_t value) { return value >= 0xD800 && value < 0xE000; }

void AppendUtf8(std::string& out, char32_t value);
void AppendUtf16(std::u16string& out, char32_t value);

}  // namespace rt
