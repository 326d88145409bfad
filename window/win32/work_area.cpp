#include "window/win32/work_area.h"

namespace window::win32 {
namespace {

window::placement::Rect PlacementRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) reinterpret_cast<std::vector<MONITORINFO>*>(found)->push_back(info);
  return TRUE;
}

}  // namespace

window::placement::Rect WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  const HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
  if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  }
  return PlacementRect(info.rcWork);
}

void DesktopMonitors::Learn() {
  if (known_) return;
  std::vector<MONITORINFO> found;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&found));
  screens_.clear();
  workAreas_.clear();
  for (const MONITORINFO& info : found) {
    screens_.push_back(PlacementRect(info.rcMonitor));
    workAreas_.push_back(PlacementRect(info.rcWork));
  }
  known_ = true;
}

// Without monitors (the system listed none), the primary's work area.
window::placement::Rect DesktopMonitors::WorkAreaOfScreen(std::optional<std::size_t> screen) {
  if (screen) return workAreas_[*screen];
  RECT desktop{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
  return PlacementRect(desktop);
}

window::placement::Rect DesktopMonitors::WorkAreaUnder(POINT point) {
  Learn();
  return WorkAreaOfScreen(window::placement::ScreenUnder({point.x, point.y}, screens_));
}

window::placement::Rect DesktopMonitors::WorkAreaOf(HWND window) {
  Learn();
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return WorkAreaOfScreen(window::placement::ScreenHoldingMost(PlacementRect(rect), screens_));
}

const std::vector<window::placement::Rect>& DesktopMonitors::WorkAreas() {
  Learn();
  return workAreas_;
}

}  // namespace window::win32
