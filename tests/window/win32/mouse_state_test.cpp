#include <gtest/gtest.h>

#include "window/win32/mouse_state.h"

namespace {

struct KeysCase {
  WPARAM keys;
  int buttons;
};

// Shift and Ctrl ride along in the same flags and are no buttons; the middle
// button's flag (0x10) becomes the program's 4.
TEST(MouseState, ButtonStateFromTheMessageFlags) {
  const KeysCase cases[] = {
      {0, 0},
      {MK_LBUTTON, 1},
      {MK_RBUTTON, 2},
      {MK_MBUTTON, 4},
      {MK_LBUTTON | MK_RBUTTON, 3},
      {MK_LBUTTON | MK_SHIFT | MK_CONTROL, 1},
      {MK_XBUTTON1 | MK_XBUTTON2, 0},
  };
  for (const KeysCase& c : cases) EXPECT_EQ(window::win32::ButtonState(c.keys), c.buttons) << c.keys;
}

struct PressCase {
  UINT message;
  int button;
};

// A quick second press comes as a double-click message and is a press of the
// same button; releases and moves press nothing.
TEST(MouseState, PressedButtonOfEachMessage) {
  const PressCase cases[] = {
      {WM_LBUTTONDOWN, 1},   {WM_LBUTTONDBLCLK, 1}, {WM_RBUTTONDOWN, 2}, {WM_RBUTTONDBLCLK, 2}, {WM_MBUTTONDOWN, 4},
      {WM_MBUTTONDBLCLK, 4}, {WM_LBUTTONUP, 0},     {WM_RBUTTONUP, 0},   {WM_MOUSEMOVE, 0},     {WM_XBUTTONDOWN, 0},
  };
  for (const PressCase& c : cases) EXPECT_EQ(window::win32::PressedButton(c.message), c.button) << c.message;
}

}  // namespace
