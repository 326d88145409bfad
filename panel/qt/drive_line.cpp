/*
 * Shapes a one-line caption on demand and paints it, over a coloured band when the line's warning
 * level calls for one. A font change, or a new caption while not visible, only marks the shaping
 * stale; sizeHint and paintEvent then call Shape before they use its results. Text that yields no
 * glyph pieces falls back to a static text layout, and size and drawing both follow whichever of
 * the two is in use.
 */
#include "panel/qt/drive_line.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "window/qt/look.h"

namespace panel::qt {

DriveLine::DriveLine(QWidget* parent) : QWidget(parent) {
  laidOut_.setTextFormat(Qt::PlainText);
  laidOut_.setPerformanceHint(QStaticText::AggressiveCaching);
  glyphs_.SetFont(font());
}

QSize DriveLine::sizeHint() const {
  if (stale_) Shape();
  return size_;
}

void DriveLine::SetCaption(QStringView caption) {
  if (caption_ == caption) return;
  // Not on screen (hidden, or its window not shown yet): shaped when first
  // asked for its size or drawn. Most slots never are.
  if (!isVisible()) {
    caption_ = caption.toString();
    stale_ = true;
    updateGeometry();
    return;
  }
  // Asked through sizeHint, so a stale line is first shaped with its old caption; Shape below
  // overwrites size_.
  const QSize before = sizeHint();
  // The first character that differs: the line is repainted from its piece on.
  const qsizetype same =
      std::mismatch(caption_.begin(), caption_.end(), caption.begin(), caption.end()).first - caption_.begin();
  caption_ = caption.toString();
  Shape();
  if (size_ != before) {
    updateGeometry();
    update();
  } else if (shaped_) {
    double left = 0;
    // Stops at the first piece that begins past the change: with offsets 0, 4 and 9 and a first
    // difference at 6, left is that of the piece at 4.
    for (qsizetype i = 0; i < shaped_->pieceOffsets.size() && shaped_->pieceOffsets[i] <= same; ++i) {
      left = shaped_->pieceLefts[i];
    }
    // Rounded down, so a left of 40.7 repaints from pixel 40, which the piece partly covers.
    const int x = static_cast<int>(std::floor(left));
    update(QRect(x, 0, width() - x, height()));
  } else {
    update();
  }
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void DriveLine::Shape() const {
  stale_ = false;
  shaped_ = glyphs_.Shape(caption_);
  double width = 0;
  if (shaped_) {
    width = shaped_->width;
  } else if (!caption_.isEmpty()) {
    laidOut_.setText(caption_);
    laidOut_.prepare(QTransform(), font());
    width = laidOut_.size().width();
  }
  // Rounded up so that no fraction is cut off: a width of 120.25 gives 121. LineHeight reads
  // shaped_ or laidOut_, so this must come after both are settled.
  size_ = QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(LineHeight())));
}

double DriveLine::LineHeight() const {
  if (shaped_) return shaped_->ascent + shaped_->descent;
  if (!caption_.isEmpty()) return laidOut_.size().height();
  return QFontMetricsF(font()).height();
}

void DriveLine::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    glyphs_.SetFont(font());
    stale_ = true;
    updateGeometry();
    update();
  }
  QWidget::changeEvent(event);
}

void DriveLine::SetLevel(warnings::SpaceLevel level) {
  if (level == level_) return;
  level_ = level;
  setAccessibleDescription(QString::fromUtf16(warnings::LevelName(level)));
  update();
}

std::optional<panel::LevelPaint> DriveLine::LevelPaint() const {
  if (level_ == warnings::SpaceLevel::Normal) return std::nullopt;
  const std::pair colours{window::qt::ForeColor(*this), window::qt::BackColor(*this)};
  // The level paints depend on the line's own two colours and are worked out again only when
  // either differs from last time.
  if (paintedFor_ != colours) {
    paints_ = panel::LevelPaintsFor(colours.first, colours.second);
    paintedFor_ = colours;
  }
  return panel::PaintOf(paints_, level_);
}

void DriveLine::paintEvent(QPaintEvent*) {
  if (stale_) Shape();
  const std::optional<panel::LevelPaint> paint = LevelPaint();
  QPainter painter(this);
  if (paint) painter.fillRect(rect(), window::qt::ColorFromBgr(paint->band));
  // An empty caption still gets its level's band, filled above.
  if (caption_.isEmpty()) return;
  painter.setPen(paint ? window::qt::ColorFromBgr(paint->text) : palette().color(foregroundRole()));
  // Left-aligned and centred in height, as a label shows its text.
  const double top = (height() - LineHeight()) / 2;
  if (!shaped_) {
    painter.setFont(font());
    painter.drawStaticText(QPointF(0, top), laidOut_);
    return;
  }
  // Glyph runs are placed by their baseline, static text by its top: in a height of 20 with ascent
  // 12 and descent 4, top is 2 and the baseline 14.
  for (const QGlyphRun& run : shaped_->runs) painter.drawGlyphRun(QPointF(0, top + shaped_->ascent), run);
}

}  // namespace panel::qt
