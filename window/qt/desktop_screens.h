#pragma once
// The desktop's screens as the window arithmetic sees them, and the moves that
// keep a top-level window on them. A window is kept on a screen's available
// area: the screen less the panels and docks the window manager reserves
// (the taskbar, a dock). Figures are the desktop's pixels.

#include <optional>
#include <vector>

#include "window/placement.h"

class QPoint;
class QWidget;

namespace window::qt {

// The available area of every screen of the desktop, the primary first.
std::vector<placement::Rect> AvailableAreas();

// The available area of the screen under a point of the desktop, or of the
// nearest screen; empty without screens.
std::optional<placement::Rect> AreaUnderPoint(const QPoint& point);

// The available area of the screen a window is on: the one under its top-left
// corner, or the nearest.
std::optional<placement::Rect> AreaOf(const QWidget& window);

// Moves `window` by the least distance wholly onto the nearest available area
// when none holds it wholly; one that an area holds stays exactly where it is.
void KeepOnNearestScreen(QWidget& window);

// Resizes `window`. One that was wholly on an available area and now sticks out
// past that area's right or bottom edge moves back inside by the least distance.
void ResizeKeepingInside(QWidget& window, int width, int height);

}  // namespace window::qt
