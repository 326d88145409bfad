#include "window/win32/zorder.h"

namespace window::win32 {

void SetZOrder(HWND window, ZOrder order) {
  HWND insertAfter = HWND_TOP;
  if (order == ZOrder::Topmost) insertAfter = HWND_TOPMOST;
  if (order == ZOrder::Bottom) insertAfter = HWND_BOTTOM;
  ::SetWindowPos(window, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void ApplyFront(HWND window, bool onTop) {
  if (onTop) {
    SetZOrder(window, ZOrder::Topmost);
    return;
  }
  SetZOrder(window, ZOrder::Bottom);
  SetZOrder(window, ZOrder::Top);
}

}  // namespace window::win32
