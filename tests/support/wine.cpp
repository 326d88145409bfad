/*
 * Detects Wine by an ntdll export that Windows does not have, looking once and keeping the answer.
 */
#include "tests/support/wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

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

}  // namespace test
