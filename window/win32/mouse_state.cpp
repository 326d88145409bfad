#include "window/win32/mouse_state.h"

namespace window::win32 {

int ButtonState(WPARAM keys) {
  return ((keys & MK_LBUTTON) != 0 ? 1 : 0) | ((keys & MK_RBUTTON) != 0 ? 2 : 0) | ((keys & MK_MBUTTON) != 0 ? 4 : 0);
}

int ShiftState(WPARAM keys) {
  // Mouse messages carry Shift and Ctrl; Alt is read from the keyboard's state.
  const bool alt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
  return ((keys & MK_SHIFT) != 0 ? 1 : 0) | ((keys & MK_CONTROL) != 0 ? 2 : 0) | (alt ? 4 : 0);
}

int PressedButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return 2;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return 4;
    default:
      return 0;
  }
}

}  // namespace window::win32
