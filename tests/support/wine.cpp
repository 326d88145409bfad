#include "tests/support/wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <string>

namespace test {

bool RunningUnderWine() {
#ifdef _WIN32
  static const bool underWine = [] {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return underWine;
#else
  return false;
#endif
}

bool SkipUnderWine(std::string_view reason) {
  if (reason.empty() || !RunningUnderWine()) return false;
  std::printf("[ WINE     ] case skipped, Wine differs from Windows: %s\n", std::string(reason).c_str());
  return true;
}

}  // namespace test
