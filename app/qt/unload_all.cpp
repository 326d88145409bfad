#include "app/qt/unload_all.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

void S_UnloadAll() {
  // QWidget::close does nothing for a window that is already closing, which makes
  // this safe from inside the main window's close sequence.
  // Closing one window can destroy others (the main window's close takes the
  // notification-area icon and its window away), so each is held by a guard.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->close();
  }
  QCoreApplication::quit();
}
