#include "dialogs/qt/twips_layout.h"

#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace dialogs::qt {
namespace {

QScreen* ScreenOf(const QWidget& widget) {
  QScreen* screen = widget.screen();
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

int Pixels(double value, double perPixel) { return window::twips::ToPixels(value, perPixel); }

}  // namespace

void PlaceInTwips(QWidget& control, double left, double top, double width, double height) {
  const double perPixel = window::qt::ScreenTwipsPerPixel();
  control.setGeometry(Pixels(left, perPixel), Pixels(top, perPixel), Pixels(width, perPixel), Pixels(height, perPixel));
}

// The frame the window manager adds is not known before the window is first
// shown, so the designed outer size becomes the client area's size.
void SizeAndCentre(QWidget& window, double width, double height) {
  const double perPixel = window::qt::ScreenTwipsPerPixel();
  window.resize(Pixels(width, perPixel), Pixels(height, perPixel));
  if (const QScreen* screen = ScreenOf(window)) {
    QRect placed(QPoint(), window.size());
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
  }
}

QFont DesignFont() { return QFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 9); }

}  // namespace dialogs::qt
