#pragma once
// Dragging the borderless main window: where a move of the pointer puts the
// window, kept inside one screen. All figures are single-precision twips.

namespace window::drag {

// A place and size in desktop twips: the window's, or a screen's.
struct Rect final {
  float left;
  float top;
  float width;
  float height;
};

// A point on the pressed control.
struct Point final {
  float x;
  float y;
};

struct Position final {
  float left;
  float top;
};

// Button state bit of the left mouse button; a drag needs it alone.
inline constexpr int kLeftButton = 1;

// The window's new Left and Top after a pointer move to `move` with `buttons`
// held, `down` being where the press happened on the same control, kept inside
// `screen` (the one under the pointer). Anything but the left button alone
// leaves the window where it is. A move past an edge leaves the window flush
// with that edge and is not applied along that axis; a move that ends exactly on
// an edge is applied.
Position MoveForm(const Rect& window, const Rect& screen, Point down, Point move, int buttons);

}  // namespace window::drag
