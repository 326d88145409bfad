#include "window/drag.h"

namespace drag {

namespace {

// Sums run in double, left to right, and are rounded to single before any
// comparison, so a drag lands on exactly the twips figures the window stores.
float Sum(double a, double b, double c) { return static_cast<float>(a + b - c); }
float Sum(double a, double b, double c, double d) { return static_cast<float>(a + b + c - d); }

}  // namespace

Position MoveForm(const WindowRect& window, Point screen, Point down, Point move, int buttons) {
  float left = window.left;
  float top = window.top;
  if (buttons != kLeftButton) return {left, top};

  // Each step sees what the steps before it have set. The first four hold the
  // window at an edge it would pass; the last two apply the move where it keeps
  // the window wholly on the screen, edges included.
  if (Sum(left, move.x, down.x) < 0) left = 0;
  if (Sum(top, move.y, down.y) < 0) top = 0;
  if (Sum(left, window.width, move.x, down.x) > screen.x) left = static_cast<float>(double{screen.x} - window.width);
  if (Sum(top, window.height, move.y, down.y) > screen.y) top = static_cast<float>(double{screen.y} - window.height);
  if (Sum(left, move.x, down.x) >= 0 && Sum(left, window.width, move.x, down.x) <= screen.x) {
    left = Sum(left, move.x, down.x);
  }
  if (Sum(top, move.y, down.y) >= 0 && Sum(top, window.height, move.y, down.y) <= screen.y) {
    top = Sum(top, move.y, down.y);
  }
  return {left, top};
}

}  // namespace drag
