#pragma once
// One drive line of the main window: a plain widget showing its caption as plain
// text in one line, sized to it, as a label would. A caption is drawn from glyphs
// shaped once per font (panel/qt/caption_glyphs.h); a new caption repaints the
// line from its first changed piece on and asks for a new layout only when its
// width changes. Screen readers read the line as static text named by its caption
// (panel/qt/panel_accessibility.h).

#include <QColor>
#include <QFont>
#include <QStaticText>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <optional>

#include "panel/qt/caption_glyphs.h"

class QEvent;
class QPaintEvent;

namespace panel::qt {

class DriveLine final : public QWidget {
 public:
  explicit DriveLine(QWidget* parent);

  const QString& Caption() const { return caption_; }
  // Shows `caption` (never read as markup). The same caption again does nothing.
  void SetCaption(QStringView caption);

  // The caption's size in one line (the line has no margins).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // The text colour that stands for the line's warning level instead of the
  // palette's; an invalid colour returns to the palette's.
  void SetLevelColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Turns the caption into glyphs (or a text layout) and its size. A line not on
  // screen is shaped only when it is asked for its size or drawn.
  void Shape() const;
  double LineHeight() const;

  QString caption_;
  mutable CaptionGlyphs glyphs_;
  mutable std::optional<CaptionGlyphs::Shaped> shaped_;
  // The caption laid out as ordinary text, for what glyph pieces cannot show.
  mutable QStaticText laidOut_;
  mutable QSize size_;
  mutable bool stale_ = true;  // caption or font changed since the last shaping
  QColor levelColour_;
};

}  // namespace panel::qt
