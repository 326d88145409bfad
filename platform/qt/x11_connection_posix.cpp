/*
 * Asks the application object for its X11 interface, which Qt gives only on X11.
 */
#include "platform/qt/x11_connection.h"

#include <QGuiApplication>

namespace platform::qt {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace platform::qt
