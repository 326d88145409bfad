/*
 * Finds the dots per inch that apply to a window and turns them into twips per pixel. The
 * per-window call is looked up at run time, and the desktop's figure stands in when that call is
 * absent, gets no window or returns 0.
 */
#include "window/win32/monitor_dpi.h"

#include "window/twips.h"
#include "window/win32/scoped_gdi.h"

namespace window::win32 {
namespace {

// Systems before Windows 10 (1607) have neither call, so both are looked up.
template <typename Function>
Function User32Function(const char* name) {
  // GetModuleHandleW takes no reference on the module, so there is nothing to free.
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user32, name)));
}

unsigned DesktopDpi() {
  const WindowDc screen(nullptr);
  const int dpi = ::GetDeviceCaps(screen.Get(), LOGPIXELSX);
  return dpi > 0 ? static_cast<unsigned>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

unsigned WindowDpi(HWND window) {
  using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
  // Looked up on the first call and kept, a null result included.
  static const auto getDpiForWindow = User32Function<GetDpiForWindowCall>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return dpi;
  }
  return DesktopDpi();
}

double WindowTwipsPerPixel(HWND window) { return window::twips::PerPixel(WindowDpi(window)); }

void BecomePerMonitorDpiAware() {
  using SetContextCall = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  if (const auto setContext = User32Function<SetContextCall>("SetProcessDpiAwarenessContext")) {
    // Refused when the manifest has chosen already, which is as good.
    setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
}

}  // namespace window::win32
