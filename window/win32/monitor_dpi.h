#pragma once
// Twips on the screens of a per-monitor DPI aware program: each window's twips
// per pixel follow the dots per inch of the monitor it is on.

#include "window/win32/windows_api.h"

namespace window::win32 {

// The dots per inch Windows gives `window` now (those of its monitor), or the
// desktop's when the system does not tell them per window.
unsigned WindowDpi(HWND window);

// Twips per pixel of `window`: 15 at 96 dots per inch, 12 at 120, 7.5 at 192.
double WindowTwipsPerPixel(HWND window);

// Makes the process per-monitor DPI aware (version 2) when the program's
// manifest has not done so already and the system knows the mode.
void BecomePerMonitorDpiAware();

}  // namespace window::win32
