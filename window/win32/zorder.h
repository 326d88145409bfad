#pragma once
// The main window's place in the z-order, changed without moving or sizing it.

#include "window/win32/windows_api.h"

namespace window::win32 {

enum class ZOrder { Topmost, Bottom, Top };

// SetWindowPos with the insert-after value of `order` (HWND_TOPMOST, HWND_BOTTOM,
// HWND_TOP) and SWP_NOMOVE | SWP_NOSIZE; the result is not read.
void SetZOrder(HWND window, ZOrder order);

// Always on top: topmost; otherwise bottom, which takes the window out of the
// topmost group, then top, which brings it above the ordinary windows again.
void ApplyFront(HWND window, bool onTop);

}  // namespace window::win32
