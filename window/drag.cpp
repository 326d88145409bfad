#include "window/drag.h"

namespace window::drag {

namespace {

// Sums run in double, left to right, and are rounded to single before any
// comparison, so a drag lands on exactly the twips figures the window stores.
float Sum(double a, double b, double c) { return static_cast<float>(a + b - c); }
float Sum(double a, double b, double c, double d) { return static_cast<float>(a + b + c - d); }

}  // namespace

Position MoveForm(const Rect& window, const Rect& screen, Point down, Point move, int buttons) {
  float left = window.left;
  float top = window.top;
  if (buttons != kLeftButton) return {left, top};

  // The screen's edges; on the primary screen left and top are 0, and right and
  // bottom its width and height.
  const double screenLeft = screen.left;
  const double screenTop = screen.top;
  const double screenRight = screenLeft + screen.width;
  const double screenBottom = screenTop + screen.height;

  // Each step sees what the steps before it have set. The first four hold the
  // window at an edge it would pass; the last two apply the move where it keeps
  // the window wholly on the screen, edges included.
  if (Sum(left, move.x, down.x) < screenLeft) left = screen.left;
  if (Sum(top, move.y, down.y) < screenTop) top = screen.top;
  if (Sum(left, window.width, move.x, down.x) > screenRight) left = static_cast<float>(screenRight - window.width);
  if (Sum(top, window.height, move.y, down.y) > screenBottom) top = static_cast<float>(screenBottom - window.height);
  if (Sum(left, move.x, down.x) >= screenLeft && Sum(left, window.width, move.x, down.x) <= screenRight) {
    left = Sum(left, move.x, down.x);
  }
  if (Sum(top, move.y, down.y) >= screenTop && Sum(top, window.height, move.y, down.y) <= screenBottom) {
    top = Sum(top, move.y, down.y);
  }
  return {left, top};
}

}  // namespace window::drag
