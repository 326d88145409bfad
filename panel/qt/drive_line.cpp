#include "panel/qt/drive_line.h"

#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <cmath>

DriveLine::DriveLine(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  laidOut_.setTextFormat(Qt::PlainText);
  // The layout keeps its glyphs, so a paint draws them without shaping the text again.
  laidOut_.setPerformanceHint(QStaticText::AggressiveCaching);
}

const QStaticText& DriveLine::LaidOut() const {
  const QString caption = text();
  const QFont shown = font();
  if (caption != laidOut_.text() || shown != laidOutFont_) {
    laidOutFont_ = shown;
    laidOut_.setText(caption);
    laidOut_.prepare(QTransform(), shown);
  }
  return laidOut_;
}

QSize DriveLine::sizeHint() const {
  // An empty label has the size Qt gives one; no line shows it.
  if (text().isEmpty()) return QLabel::sizeHint();
  const QSizeF size = LaidOut().size();
  return QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

QSize DriveLine::minimumSizeHint() const { return text().isEmpty() ? QLabel::minimumSizeHint() : sizeHint(); }

void DriveLine::SetLevelColour(const QColor& colour) {
  if (colour == levelColour_) return;
  levelColour_ = colour;
  update();
}

void DriveLine::paintEvent(QPaintEvent*) {
  const QStaticText& caption = LaidOut();
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(levelColour_.isValid() ? levelColour_ : palette().color(foregroundRole()));
  // Left-aligned and centred in height, as a label shows its text.
  const double top = (height() - caption.size().height()) / 2;
  painter.drawStaticText(QPointF(0, top), caption);
}
