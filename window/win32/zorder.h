#pragma once
// The main window's place in the z-order, changed without moving or sizing it.

#include "window/win32/windows_api.h"

namespace window::win32 {

enum class ZOrder { Topmost, Bottom, Top };

// SetWindowPos with the insert-after value of `order` (HWND_TOPMOST, HWND_BOTTOM,
// HWND_TOP) and SWP_NOMOVE | SWP_NOSIZE; the result is not read. Bottom is
// preceded by HWND_NOTOPMOST: Windows takes a topmost window out of the topmost
// group at HWND_BOTTOM by itself, Wine only at HWND_NOTOPMOST.
void SetZOrder(HWND window, ZOrder order);

}  // namespace window::win32
