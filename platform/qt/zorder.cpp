#include "platform/qt/zorder.h"

#include <QWidget>
#include <QWindow>

#include "platform/qt/window_manager_hints.h"

namespace platform::qt {

void SetZOrder(QWidget& window, ZOrder order) {
  QWindow* native = window.windowHandle();
  if (native == nullptr) return;
  // QWindow::setFlag changes the native window in place; QWidget::setWindowFlag
  // would destroy and re-create it. The widget's own flags are kept in step.
  const bool topmost = order == ZOrder::Topmost;
  if (order != ZOrder::Top) {
    native->setFlag(Qt::WindowStaysOnTopHint, topmost);
    window.overrideWindowFlags(native->flags());
  }
  if (order == ZOrder::Bottom) {
    window.lower();
  } else {
    window.raise();
  }
  FlushWindowRequests();
}

}  // namespace platform::qt
