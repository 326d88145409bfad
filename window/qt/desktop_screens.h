#pragma once
// The desktop's screens as the window arithmetic sees them, and the moves that
// keep a top-level window on them. Figures are the desktop's pixels.

#include <optional>
#include <vector>

#include "window/placement.h"

class QPoint;
class QWidget;

namespace placement {

// Every screen of the desktop, the primary first.
std::vector<Rect> DesktopScreens();

// The screen under a point of the desktop, or the nearest one; empty without screens.
std::optional<Rect> ScreenUnderPoint(const QPoint& point);

// The screen a window is on: the one under its top-left corner, or the nearest.
std::optional<Rect> ScreenOf(const QWidget& window);

// Moves `window` by the least distance wholly onto the nearest screen when no
// screen holds it wholly; one that a screen holds stays exactly where it is.
void KeepOnNearestScreen(QWidget& window);

// Resizes `window`. One that was wholly on a screen and now sticks out past that
// screen's right or bottom edge moves back inside by the least distance.
void ResizeKeepingInside(QWidget& window, int width, int height);

}  // namespace placement
