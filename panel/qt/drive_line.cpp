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
  const QSize before = sizeHint();
  // The first character that differs: the line is repainted from its piece on.
  const qsizetype same = std::mismatch(caption_.begin(), caption_.end(), caption.begin(), caption.end()).first -
                         caption_.begin();
  caption_ = caption.toString();
  Shape();
  if (size_ != before) {
    updateGeometry();
    update();
  } else if (shaped_) {
    double left = 0;
    for (qsizetype i = 0; i < shaped_->pieceOffsets.size() && shaped_->pieceOffsets[i] <= same; ++i) {
      left = shaped_->pieceLefts[i];
    }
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

void DriveLine::SetLevelColour(const QColor& colour) {
  if (colour == levelColour_) return;
  levelColour_ = colour;
  update();
}

void DriveLine::paintEvent(QPaintEvent*) {
  if (stale_) Shape();
  if (caption_.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(levelColour_.isValid() ? levelColour_ : palette().color(foregroundRole()));
  // Left-aligned and centred in height, as a label shows its text.
  const double top = (height() - LineHeight()) / 2;
  if (!shaped_) {
    painter.setFont(font());
    painter.drawStaticText(QPointF(0, top), laidOut_);
    return;
  }
  for (const QGlyphRun& run : shaped_->runs) painter.drawGlyphRun(QPointF(0, top + shaped_->ascent), run);
}

}  // namespace panel::qt
