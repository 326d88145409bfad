#pragma once
// Tells a window of every change of the desktop's screens: a screen added or
// removed, the primary changed, a screen's resolution, place, dots per inch or
// available area (a panel or dock reserving space) changed, and on X11 every
// change of the server's monitors (see platform/qt/monitor_changes.h).

#include <QObject>
#include <QTimer>

#include <functional>

#include "platform/qt/monitor_changes.h"

class QScreen;

namespace window::qt {

class ScreenChanges final : public QObject {
 public:
  // `changed` runs once for each burst of changes (one xrandr call reports a
  // screen's size, place and available area one after the other), from the
  // event loop after the last of them.
  ScreenChanges(QObject& owner, std::function<void()> changed);

 private:
  void Watch(QScreen* screen);

  QTimer pending_;
  // The X server's monitor changes, also those Qt keeps to itself.
  platform::qt::MonitorChanges monitors_{*this, [this] { pending_.start(); }};
};

}  // namespace window::qt
