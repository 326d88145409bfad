/*
 * Moves a window within the stacking order through SetWindowPos, leaving its position and size
 * alone.
 */
#include "window/win32/zorder.h"

namespace window::win32 {

namespace {

void InsertAfter(HWND window, HWND insertAfter) {
  ::SetWindowPos(window, insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace

void SetZOrder(HWND window, ZOrder order) {
  switch (order) {
    case ZOrder::Topmost:
      InsertAfter(window, HWND_TOPMOST);
      break;
    case ZOrder::Bottom:
      InsertAfter(window, HWND_NOTOPMOST);
      // Must come second: HWND_NOTOPMOST puts a topmost window above the other ordinary ones.
      InsertAfter(window, HWND_BOTTOM);
      break;
    case ZOrder::Top:
      InsertAfter(window, HWND_TOP);
      break;
  }
}

}  // namespace window::win32
