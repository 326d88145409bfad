#pragma once
// The code page the profile functions read files in. Our POSIX engine reads the
// one SetAnsiCodePage fixes; kernel32 reads the system's, which that cannot
// change, so on Windows a case written for another code page does not apply.

#include <string_view>

namespace test {

// True when the profile functions read in `codePage` ("CP932", "UTF-8") once
// SetAnsiCodePage has fixed it. Returns to the system's code page.
bool ProfileReadsCodePage(std::string_view codePage);

}  // namespace test
