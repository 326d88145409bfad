#pragma once
// Tells a window of every change of the desktop's screens: a screen added or
// removed, the primary changed, a screen's resolution, place, dots per inch or
// available area (a panel or dock reserving space) changed.

#include <QObject>
#include <QTimer>

#include <functional>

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
};

}  // namespace window::qt
