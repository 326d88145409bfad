#pragma once
// The program's UTF-16 text handed to and taken from the wide-character Windows
// calls: on Windows a wchar_t is one UTF-16 unit, so the text crosses as it is.

#include <cwchar>
#include <string_view>

#include "runtime/text.h"

namespace platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

inline const wchar_t* Wide(const rt::Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
// A text of the program's design, a UTF-16 literal.
inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

inline rt::Text FromWide(std::wstring_view wide) {
  return rt::Text(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
}

// A NUL-terminated text of a fixed-size buffer, up to its first NUL.
inline rt::Text FromWideBuffer(const wchar_t* buffer, std::size_t capacity) {
  std::size_t length = 0;
  while (length < capacity && buffer[length] != L'\0') ++length;
  return FromWide(std::wstring_view(buffer, length));
}

}  // namespace platform
