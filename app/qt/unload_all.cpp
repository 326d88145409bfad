#include "app/qt/unload_all.h"

#include <QApplication>
#include <QWidget>

void S_UnloadAll() {
  // QWidget::close does nothing for a window that is already closing, which makes
  // this safe from inside the main window's close sequence.
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  QCoreApplication::quit();
}
