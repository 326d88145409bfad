/*
 * Turns Qt's screens and widgets into plain rectangles, lets the placement arithmetic choose a
 * spot, and moves the widget there. The screens are read afresh on each call, so nothing here goes
 * stale when the desktop changes. Both movers call move() only when the chosen spot differs from
 * the current one.
 */
#include "window/qt/desktop_screens.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace window::qt {

using placement::Point;
using placement::Rect;
namespace {

Rect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

std::vector<Rect> AvailableAreas() {
  std::vector<Rect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(RectOf(screen->availableGeometry()));
  return areas;
}

// The screen is picked by its whole geometry, so a pointer over the taskbar
// still finds the screen it is on.
std::optional<Rect> AreaUnderPoint(const QPoint& point) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::vector<Rect> whole;
  for (const QScreen* screen : screens) whole.push_back(RectOf(screen->geometry()));
  const std::optional<std::size_t> under = placement::ScreenUnder({point.x(), point.y()}, whole);
  if (!under) return std::nullopt;
  // The index counts in `whole`, which was filled in the order of `screens`, so it fits both.
  return RectOf(screens[static_cast<qsizetype>(*under)]->availableGeometry());
}

std::optional<Rect> AreaOf(const QWidget& window) { return AreaUnderPoint(window.pos()); }

void KeepOnNearestScreen(QWidget& window) {
  const Point to = placement::OnNearestScreen(RectOf(window.geometry()), AvailableAreas());
  if (to != Point{window.x(), window.y()}) window.move(to.x, to.y);
}

void ResizeKeepingInside(QWidget& window, int width, int height) {
  // Taken before the resize, because the old rectangle decides which area held the window: on an
  // area from 0 to 1000, a window at 700 grown from 300 to 400 wide goes to 600.
  const Rect before = RectOf(window.geometry());
  window.resize(width, height);
  const Point to = placement::BackInsideAfterGrowth(before, RectOf(window.geometry()), AvailableAreas());
  if (to != Point{before.left, before.top}) window.move(to.x, to.y);
}

}  // namespace window::qt
