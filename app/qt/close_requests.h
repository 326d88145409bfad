#pragma once
// Closes the main window, and so runs its close sequence, when the system asks
// the program to end: SIGTERM, SIGINT or SIGHUP, or the end of the desktop
// session. Start-up keeps one for as long as the main window lives; once it has
// gone, those requests act as they did before it.

#include <QObject>

#include "platform/qt/termination_requests.h"

class QWidget;

namespace app::qt {

class CloseRequests final {
 public:
  explicit CloseRequests(QWidget& mainWindow);

 private:
  // The session-end connection lives as long as this object.
  QObject connections_;
  platform::qt::TerminationWatch signals_;
};

}  // namespace app::qt
