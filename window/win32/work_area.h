#pragma once
// The work area (the screen without the taskbar) of the monitor under a point.

#include <vector>

#include "window/placement.h"
#include "window/win32/windows_api.h"

namespace window::win32 {

// The work area of the monitor under `point` (desktop pixels), or of the nearest
// monitor when the point lies between monitors.
window::placement::Rect WorkAreaUnder(POINT point);

// The work area of the monitor that holds most of `window`.
window::placement::Rect WorkAreaOf(HWND window);

// The work areas of every monitor of the desktop.
std::vector<window::placement::Rect> WorkAreas();

}  // namespace window::win32
