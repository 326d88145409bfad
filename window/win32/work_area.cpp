/*
 * Turns monitors into work areas given as position and size; the lookups by point, by window and
 * by enumeration all end in WorkAreaOfMonitor.
 */
#include "window/win32/work_area.h"

namespace win32 {
namespace {

placement::Rect WorkAreaOfMonitor(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // Without monitor information, the primary monitor's work area stands in.
  if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) {
    RECT desktop{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    info.rcWork = desktop;
  }
  const RECT& area = info.rcWork;
  // RECT's right edge is exclusive, so left 1920 and right 3840 give a width of 1920.
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  reinterpret_cast<std::vector<placement::Rect>*>(areas)->push_back(WorkAreaOfMonitor(monitor));
  // FALSE would end the enumeration after this monitor.
  return TRUE;
}

}  // namespace

std::vector<placement::Rect> WorkAreas() {
  std::vector<placement::Rect> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

placement::Rect WorkAreaUnder(POINT point) { return WorkAreaOfMonitor(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)); }

placement::Rect WorkAreaOf(HWND window) {
  return WorkAreaOfMonitor(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

}  // namespace win32
