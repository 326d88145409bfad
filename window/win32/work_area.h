#pragma once
// The desktop's monitors and their work areas (the screen without the taskbar),
// asked of the system once and kept until they may have changed: under Wine
// every monitor query refreshes its cache of display devices through the
// wineserver, several round trips each, and a layout asks several times.

#include <optional>
#include <vector>

#include "window/placement.h"
#include "window/win32/windows_api.h"

namespace window::win32 {

// The work area of the monitor that holds most of `window`, asked of the system
// now (a dialog placed once).
window::placement::Rect WorkAreaOf(HWND window);

class DesktopMonitors final {
 public:
  // The work area of the monitor under `point` (desktop pixels), or of the
  // nearest monitor when the point lies between monitors.
  window::placement::Rect WorkAreaUnder(POINT point);

  // The work area of the monitor that holds most of `window`.
  window::placement::Rect WorkAreaOf(HWND window);

  // The work areas of every monitor of the desktop.
  const std::vector<window::placement::Rect>& WorkAreas();

  // The monitors may have changed (WM_DISPLAYCHANGE, WM_SETTINGCHANGE with
  // SPI_SETWORKAREA, WM_DPICHANGED): the next question asks the system again.
  void Forget() { known_ = false; }

 private:
  void Learn();
  window::placement::Rect WorkAreaOfScreen(std::optional<std::size_t> screen);

  bool known_ = false;
  std::vector<window::placement::Rect> screens_;    // each monitor's whole area
  std::vector<window::placement::Rect> workAreas_;  // in the same order
};

}  // namespace window::win32
