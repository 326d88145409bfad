#pragma once
// Tells of every change of the X server's monitors (RandR's monitors, outputs,
// CRTCs, the screen's size), also of those Qt does not report. Qt's X11
// platform can take a monitor's new place or size in place without telling the
// QScreen it stands for: when a client-defined monitor is deleted and defined
// again before Qt reads the server's events, Qt sees one monitor taking another
// size, and its QScreen keeps the old geometry and emits nothing. So after each
// burst of the server's monitor events the screens are brought up to date with
// Qt's platform screens (a QScreen whose figures differ emits its own change
// signals), and then the owner is told, whether a QScreen changed or not.
// Elsewhere (Wayland, Windows) Qt reports its screens' changes itself, and
// nothing is watched.

#include <QObject>

#include <functional>
#include <memory>

namespace platform::qt {

class MonitorChanges final : public QObject {
 public:
  // `changed` runs from the event loop after each burst of the server's
  // monitor events, once Qt has read them all and the screens are up to date.
  MonitorChanges(QObject& owner, std::function<void()> changed);
  ~MonitorChanges() override;

 private:
  class Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform::qt
