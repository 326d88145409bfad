#include "window/qt/desktop_screens.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace placement {
namespace {

Rect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

std::vector<Rect> DesktopScreens() {
  std::vector<Rect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(RectOf(screen->geometry()));
  return screens;
}

std::optional<Rect> ScreenUnderPoint(const QPoint& point) {
  const std::vector<Rect> screens = DesktopScreens();
  const std::optional<std::size_t> under = ScreenUnder({point.x(), point.y()}, screens);
  if (!under) return std::nullopt;
  return screens[*under];
}

std::optional<Rect> ScreenOf(const QWidget& window) { return ScreenUnderPoint(window.pos()); }

void KeepOnNearestScreen(QWidget& window) {
  const Point to = OnNearestScreen(RectOf(window.geometry()), DesktopScreens());
  if (to != Point{window.x(), window.y()}) window.move(to.x, to.y);
}

void ResizeKeepingInside(QWidget& window, int width, int height) {
  const Rect before = RectOf(window.geometry());
  window.resize(width, height);
  const Point to = BackInsideAfterGrowth(before, RectOf(window.geometry()), DesktopScreens());
  if (to != Point{before.left, before.top}) window.move(to.x, to.y);
}

}  // namespace placement
