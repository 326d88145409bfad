#include "platform/qt/shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform::qt {

// The desktop's URL handlers (xdg-open and its kin) choose the program and its
// window size themselves; there is no maximised request to pass on. Qt reports
// a failure when no such handler is installed.
bool OpenWithDesktop(QWidget*, const QString& target) {
  return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

}  // namespace platform::qt
