#pragma once
// POSIX paths are bytes, and a name need not decode in the code page (a file
// made under another locale, or by a program that wrote raw bytes). The program
// carries a path as text; FromAnsiPath is how a path's bytes become that text,
// and ToAnsi turns the text back into the very same bytes, so a folder or file
// name found on disk reopens its file.

#include <string_view>

#include "runtime/text.h"

namespace platform {

// Bytes of the code page to text, as FromAnsi, except that each byte that does
// not decode becomes the lone low surrogate U+DC00 + byte instead of U+FFFD.
// Shown on screen such a stand-in looks like a replacement character.
rt::Text FromAnsiPath(std::string_view bytes);

}  // namespace platform
