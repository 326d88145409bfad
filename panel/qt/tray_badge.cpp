/*
 * Draws a ringed disc in the lower right corner of the program icon, coloured for the worst
 * warning level, at each size the icon offers. A level without a badge gets the plain icon.
 */
#include "panel/qt/tray_badge.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRectF>

#include <algorithm>
#include <optional>

#include "panel/level_paint.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"

namespace {

// The disc takes this share of the icon's side, so it still reads at 16 pixels.
constexpr double kBadgeShare = 0.56;

}  // namespace

QIcon BadgedProgramIcon(warnings::SpaceLevel worst) {
  const QIcon plain = window::qt::ProgramIcon();
  const std::optional<panel::LevelPaint> badge = panel::BadgeOf(worst);
  if (!badge) return plain;
  QIcon badged;
  for (const QSize& size : plain.availableSizes()) {
    QPixmap picture = plain.pixmap(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(size.width(), size.height()) * kBadgeShare;
    // At 16 pixels, side is 8.96 and ring 1.12; smaller discs keep a ring of at least 1.
    const double ring = std::max(1.0, side / 8);
    painter.setPen(QPen(window::qt::ColorFromBgr(badge->text), ring));
    painter.setBrush(window::qt::ColorFromBgr(badge->band));
    // The pen straddles the outline, so the ellipse is inset by half a ring: at 16 pixels it
    // starts at 7.6, spans 7.84, and its ring ends exactly at 16.
    painter.drawEllipse(
        QRectF(size.width() - side + ring / 2, size.height() - side + ring / 2, side - ring, side - ring));
    // Painting must end before the picture is handed to the icon.
    painter.end();
    badged.addPixmap(picture);
  }
  return badged;
}
