#include "window/qt/program_icon.h"

#include <QSize>
#include <QString>

namespace {

// The sizes drawn when the program is built (resources/CMakeLists.txt): title
// bars, trays and the About box.
constexpr int kSides[] = {SW_ICON_SIDES};

}  // namespace

QIcon ProgramIcon() {
  // Finished pictures compiled into the program rather than an icon plug-in, so
  // the icon is there on every installation; Qt reads a size when a window or
  // the tray first asks for it, and scales the nearest one for other sizes.
  QIcon icon;
  for (const int side : kSides) {
    icon.addFile(QStringLiteral(":/icons/spacewarden-%1.png").arg(side), QSize(side, side));
  }
  return icon;
}
