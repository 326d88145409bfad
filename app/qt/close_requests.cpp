/*
 * Closes the main window on a termination signal or session end through closures that refer to it,
 * so it must outlive this object.
 */
#include "app/qt/close_requests.h"

#include <QGuiApplication>
#include <QWidget>

#include <functional>

namespace app::qt {

namespace {

std::function<void()> Closing(QWidget& window) {
  return [&window] { window.close(); };
}

}  // namespace

CloseRequests::CloseRequests(QWidget& mainWindow) : signals_(Closing(mainWindow)) {
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &connections_, Closing(mainWindow));
}

}  // namespace app::qt
