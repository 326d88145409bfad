/*
 * Creates both native windows first, since windowHandle() can be null until then, and links them.
 */
#include "window/qt/stay_above.h"

#include <QWidget>
#include <QWindow>

void KeepAbove(QWidget& dialog, QWidget& owner) {
  dialog.winId();
  owner.window()->winId();
  if (QWindow* window = dialog.windowHandle()) window->setTransientParent(owner.window()->windowHandle());
}
