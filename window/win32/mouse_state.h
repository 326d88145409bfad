#pragma once
// The mouse messages of the program's windows in the program's terms: a button
// state with 1 for the left, 2 for the right and 4 for the middle button, and a
// shift state with 1 for Shift, 2 for Ctrl and 4 for Alt.

#include "window/win32/windows_api.h"

namespace window::win32 {

// The buttons held, from a mouse message's MK_ flags.
int ButtonState(WPARAM keys);

// The shift state (1 shift, 2 ctrl, 4 alt) of a mouse message's MK_ flags, with
// the Alt key as it is now.
int ShiftState(WPARAM keys);

// The button that a press message (WM_xBUTTONDOWN or its double-click) reports,
// or 0 for any other message.
int PressedButton(UINT message);

}  // namespace window::win32
