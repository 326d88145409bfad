/*
 * Draws a client area off screen through a callback and copies it to the window in one step.
 */
#include "window/win32/buffered_paint.h"

namespace window::win32 {

void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& area)>& paint) {
  PAINTSTRUCT painting{};
  const HDC screen = ::BeginPaint(window, &painting);
  RECT area{};
  ::GetClientRect(window, &area);
  const HDC buffer = ::CreateCompatibleDC(screen);
  // Made from screen, since a new memory context holds a monochrome bitmap and would yield
  // another.
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, area.right, area.bottom);
  const HGDIOBJ old = ::SelectObject(buffer, bitmap);
  paint(buffer, area);
  ::BitBlt(screen, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
  ::SelectObject(buffer, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(buffer);
  ::EndPaint(window, &painting);
}

}  // namespace window::win32
