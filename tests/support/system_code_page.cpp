/*
 * Tells whether profile reads will match the code page a test needs.
 */
#include "tests/support/system_code_page.h"

#include <string>

#include "platform/codepage.h"

namespace test {

bool ProfileReadsCodePage(std::string_view codePage) {
#ifdef _WIN32
  platform::SetAnsiCodePage("");
  const std::string system = platform::AnsiCodePage();
  // CP65001 is Windows' number for UTF-8, so both spellings match.
  return system == codePage || (system == "CP65001" && codePage == "UTF-8");
#else
  static_cast<void>(codePage);
  return true;
#endif
}

}  // namespace test
