/*
 * Folds bursts of screen signals into one callback: each signal restarts a single-shot timer, and
 * its timeout runs `changed`.
 */
#include "window/qt/screen_changes.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace window::qt {

ScreenChanges::ScreenChanges(QObject& owner, std::function<void()> changed) : QObject(&owner) {
  // A zero interval runs once the events queued with the change are handled.
  pending_.setSingleShot(true);
  pending_.setInterval(0);
  connect(&pending_, &QTimer::timeout, this, std::move(changed));
  const auto later = [this] { pending_.start(); };
  auto* app = qGuiApp;
  connect(app, &QGuiApplication::screenAdded, this, [this, later](QScreen* screen) {
    // The constructor's loop reaches only the screens present at that time, so a new one is
    // connected here.
    Watch(screen);
    later();
  });
  connect(app, &QGuiApplication::screenRemoved, this, later);
  connect(app, &QGuiApplication::primaryScreenChanged, this, later);
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
}

// Qt drops these connections when the screen or this object is destroyed, so a removed screen
// needs no unwatching.
void ScreenChanges::Watch(QScreen* screen) {
  const auto later = [this] { pending_.start(); };
  connect(screen, &QScreen::geometryChanged, this, later);
  connect(screen, &QScreen::availableGeometryChanged, this, later);
  connect(screen, &QScreen::logicalDotsPerInchChanged, this, later);
}

}  // namespace window::qt
