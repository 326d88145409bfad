/*
 * Takes the scale from the primary screen's horizontal figure, or from 96 (15 twips a pixel)
 * without one.
 */
#include "window/qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "window/twips.h"

namespace window::qt {

double ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return twips::PerPixel(screen != nullptr ? screen->logicalDotsPerInchX() : 96.0);
}

}  // namespace window::qt
