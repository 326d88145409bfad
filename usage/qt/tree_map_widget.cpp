/*
 * Paints the tiles last handed to Show and passes left clicks and size changes to the core in
 * widget coordinates. It computes no layout and changes no selection itself: a resize or click
 * goes to the core, and a new picture comes back through Show.
 */
#include "usage/qt/tree_map_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "usage/usage_design.h"

namespace {

// The lowest byte is red: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor FromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QRect ToQRect(const usage::PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

TreeMapWidget::TreeMapWidget(usage::UsageWindow& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("picMap"));
  setMinimumSize(200, 150);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("使用状況マップ"));
}

// The tiles are copied because painting happens later, when Qt handles the requested update, and
// again whenever the widget is uncovered.
void TreeMapWidget::Show(const std::vector<usage::MapTile>& tiles, int selected) {
  tiles_ = tiles;
  selected_ = selected;
  update();
}

void TreeMapWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FromBgr(usage::design::kFrameColour));
  QFont font = painter.font();
  font.setPointSizeF(usage::design::kLabelPoints);
  painter.setFont(font);
  const QPen frame(FromBgr(usage::design::kFrameColour));
  // List order matters: inner tiles follow their folder and are painted over it.
  for (const usage::MapTile& tile : tiles_) {
    const QRect area = ToQRect(tile.rect);
    painter.fillRect(area, FromBgr(tile.colour));
    painter.setPen(frame);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height; the smaller
    // rectangle keeps the frame inside the tile.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (!tile.label.empty()) {
      painter.setPen(FromBgr(tile.textColour));
      // Three pixels stay free on each side, so a tile 100 wide has 94 for its text.
      const QRect strip = area.adjusted(3, 1, -3, 0);
      const QString text =
          painter.fontMetrics().elidedText(QString::fromStdU16String(tile.label), Qt::ElideRight, strip.width());
      painter.drawText(strip, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
  }
  // A second pass, so that nested tiles do not cover the outline. Its three-pixel pen is centred
  // one pixel inside the edge and stays within the tile. A selection of -1 matches no row.
  for (const usage::MapTile& tile : tiles_) {
    if (tile.depth == 1 && static_cast<int>(tile.row) == selected_) {
      painter.setPen(QPen(FromBgr(usage::design::kSelectedColour), 3));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(ToQRect(tile.rect).adjusted(1, 1, -2, -2));
    }
  }
}

void TreeMapWidget::resizeEvent(QResizeEvent* event) {
  // Qt draws in pixels independent of the density: the design sizes hold as they are.
  core_.picMap_Resize(event->size().width(), event->size().height(), 1.0);
}

void TreeMapWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    core_.picMap_Click(at.x(), at.y());
  }
}

// Qt delivers the first press of a double click as a normal press, so the core gets picMap_Click
// before picMap_DblClick.
void TreeMapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint at = event->position().toPoint();
    core_.picMap_DblClick(at.x(), at.y());
  }
}
