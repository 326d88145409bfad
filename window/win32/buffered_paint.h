#pragma once
// WM_PAINT through a bitmap of the client area, so that a redraw never flickers.

#include "window/win32/windows_api.h"

#include <functional>

namespace window::win32 {

// Paints `window`'s client area with `paint` on a bitmap, then puts it on screen.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& area)>& paint);

}  // namespace window::win32
