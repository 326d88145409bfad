#pragma once
// The system's ANSI code page: the encoding that texts cross the "A" functions
// and the settings file in. On Windows the system's ANSI code page; on POSIX the
// code page of the user's locale, the C/POSIX locale counting as UTF-8.

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace platform {

// Text to bytes of the code page and back. A character the code page cannot
// represent becomes "?"; bytes that do not decode become U+FFFD. In UTF-8 the
// bytes are validated: each ill-formed piece (a maximal subpart) becomes one
// U+FFFD and the bytes after it decode on their own. On POSIX ToAnsi gives the
// stand-ins of undecodable path bytes back their bytes (platform/codepage_posix.h).
std::string ToAnsi(std::u16string_view text);
rt::Text FromAnsi(std::string_view bytes);

// Fixes the code page by name ("CP932", "UTF-8"); an empty name returns to the
// system's. Tests use it to run in the Japanese code page. On POSIX a name iconv
// does not know converts as UTF-8; on Windows a name other than "UTF-8" or
// "CP" and a number means the system's code page.
void SetAnsiCodePage(std::string_view name);
std::string AnsiCodePage();

}  // namespace platform
