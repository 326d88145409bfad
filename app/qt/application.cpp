#include "app/qt/application.h"

#include <QApplication>

int RunSpacewarden(int argc, char** argv) {
  QApplication app(argc, argv);
  return 0;
}
