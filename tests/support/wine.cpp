#include "tests/support/wine.h"

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "tests/support/temp_dir.h"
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

namespace wine {

// Windows cannot open a profile whose full path is longer than MAX_PATH, and
// reports the write as failed; Wine 10 reports it as done and writes nothing.
// The probe asks kernel32 itself, beside the program's own platform layer.
bool FailedProfileWriteReportedDone() {
#ifdef _WIN32
  static const bool reportedDone = [] {
    if (!RunningUnderWine()) return false;
    const TempDir dir;
    const std::string name = std::string(245, 'n') + ".ini";
    const std::string before = "[S]\r\nk=v\r\n";
    dir.Write(name, before);
    const std::string path = (dir.Path() / name).string();
    const bool done = ::WritePrivateProfileStringA("S", "k", "w", path.c_str()) != 0;
    return done && dir.Read(name) == before;
  }();
  return reportedDone;
#else
  return false;
#endif
}

}  // namespace wine

}  // namespace test
