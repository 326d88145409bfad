/*
 * Links two native windows as transient child and parent, creating both first.
 */
#include "window/qt/stay_above.h"

#include <QWidget>
#include <QWindow>

namespace window::qt {

void KeepAbove(QWidget& dialog, QWidget& owner) {
  // windowHandle() can be null until winId() has created the native window.
  dialog.winId();
  owner.window()->winId();
  if (QWindow* window = dialog.windowHandle()) window->setTransientParent(owner.window()->windowHandle());
}

}  // namespace window::qt
