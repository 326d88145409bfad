/*
 * Asks Windows for the monitors' work areas and returns them as position and size instead of
 * edges.
 */
#include "window/win32/work_area.h"

namespace window::win32 {
namespace {

window::placement::Rect WorkAreaOfMonitor(HMONITOR monitor) {
  MONITORINFO info{};
  // GetMonitorInfoW fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  // Without monitor data, the primary monitor's work area is used.
  if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) {
    RECT desktop{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    info.rcWork = desktop;
  }
  const RECT& area = info.rcWork;
  // Edges 1920 and 3840 become left 1920 and width 1920.
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  reinterpret_cast<std::vector<window::placement::Rect>*>(areas)->push_back(WorkAreaOfMonitor(monitor));
  // FALSE would end the enumeration after this monitor.
  return TRUE;
}

}  // namespace

std::vector<window::placement::Rect> WorkAreas() {
  std::vector<window::placement::Rect> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

window::placement::Rect WorkAreaUnder(POINT point) { return WorkAreaOfMonitor(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)); }

window::placement::Rect WorkAreaOf(HWND window) {
  return WorkAreaOfMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace window::win32
