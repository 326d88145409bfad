// The installer test's driver, run under Wine beside the installed widget:
//   widget_window SECONDS
// ends with 0 as soon as a widget's main window (its class and title) is shown,
// with 1 when none is within SECONDS.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: widget_window SECONDS\n");
    return 2;
  }
  const long tries = std::strtol(argv[1], nullptr, 10) * 10;
  for (long i = 0; i < tries; ++i) {
    HWND window = FindWindowW(L"Spacewarden.frmMain", L"Spacewarden");
    if (window != nullptr && IsWindowVisible(window)) return 0;
    Sleep(100);
  }
  std::fprintf(stderr, "no visible window of class Spacewarden.frmMain titled \"Spacewarden\"\n");
  return 1;
}
