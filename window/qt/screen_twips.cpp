/*
 * Derives the twips scale from the primary screen's horizontal dots per inch; without a screen, 96
 * gives 1440 / 96 = 15.
 */
#include "window/qt/screen_twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "window/twips.h"

namespace twips {

double ScreenTwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return PerPixel(screen != nullptr ? screen->logicalDotsPerInchX() : 96.0);
}

}  // namespace twips
