#pragma once
// One drive line of the main window: a label showing its caption as plain text
// in one line. It lays the caption out once for each caption and font and both
// sizes itself and draws from that layout, where a plain QLabel shapes the text
// anew for every size hint it is asked for and for every paint.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStaticText>

class QEvent;
class QPaintEvent;

class DriveLine final : public QLabel {
 public:
  explicit DriveLine(QWidget* parent);

  // The laid-out caption's size (the label has no margins of its own).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The text colour that stands for the line's warning level instead of the
  // palette's; an invalid colour returns to the palette's.
  void SetLevelColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The caption laid out in the label's font, again only when either changed.
  const QStaticText& LaidOut() const;

  mutable QStaticText laidOut_;
  mutable QFont laidOutFont_;
  QColor levelColour_;
};
