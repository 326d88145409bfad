#pragma once
// Keeping the borderless main window on the desktop's screens: which screen a
// point or a window is on, and where a window goes that no screen holds wholly.
// All figures are whole pixels of the desktop, whose screens may lie side by side.

#include <cstddef>
#include <optional>
#include <span>

namespace window::placement {

struct Rect final {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point final {
  int x;
  int y;
  friend bool operator==(const Point&, const Point&) = default;
};

// Whether `window` lies wholly on `screen`, edges included.
bool IsWhollyOn(const Rect& window, const Rect& screen);

// The screen under `point`, or the nearest one when the point lies in a gap
// between screens; empty without screens.
std::optional<std::size_t> ScreenUnder(Point point, std::span<const Rect> screens);

// Where `window` goes: where it is when one screen holds it wholly; otherwise
// moved by the least distance that puts it wholly on the nearest screen (one
// too small for it gets the window's top-left corner at its own). Without
// screens it stays.
Point OnNearestScreen(const Rect& window, std::span<const Rect> screens);

// Where a window goes that has grown from `before` to `after` (same top-left
// corner): one that `before` put wholly on a screen and that now sticks out past
// that screen's right or bottom edge moves back inside by the least distance;
// any other stays where it is, so a window the user left partly off stays so.
Point BackInsideAfterGrowth(const Rect& before, const Rect& after, std::span<const Rect> screens);

}  // namespace window::placement
