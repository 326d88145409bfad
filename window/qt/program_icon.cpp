#include "window/qt/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon ProgramIcon() {
  // Drawn here rather than through an icon plug-in, so the icon is there on every
  // installation; the sizes cover title bars, trays and the About box.
  QSvgRenderer picture(QStringLiteral(":/icons/spacewarden.svg"));
  QIcon icon;
  if (!picture.isValid()) return icon;
  for (const int side : {16, 22, 24, 32, 48, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
