#pragma once
// One drive line of the main window: a plain widget showing its caption as plain
// text in one line, sized to it, as a label would. A caption is drawn from glyphs
// shaped once per font (panel/qt/caption_glyphs.h); a new caption repaints the
// line from its first changed piece on and asks for a new layout only when its
// width changes. Screen readers read the line as static text named by its caption
// (panel/qt/panel_accessibility.h).

#include <QFont>
#include <QStaticText>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>

#include "panel/level_paint.h"
#include "panel/qt/caption_glyphs.h"
#include "warnings/space_level.h"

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

  // A low or critical line is drawn on its level's band in the text colour
  // chosen for it (panel/level_paint.h) from the palette's colours, and screen
  // readers hear the level as the line's description; a normal line is drawn in
  // the palette's colours.
  void SetLevel(warnings::SpaceLevel level);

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
  // The paint of the line's level, for the palette it was chosen for.
  std::optional<panel::LevelPaint> LevelPaint() const;

  warnings::SpaceLevel level_ = warnings::SpaceLevel::Normal;
  mutable std::optional<std::pair<std::uint32_t, std::uint32_t>> paintedFor_;  // fore, back
  mutable panel::LevelPaints paints_;
};

}  // namespace panel::qt
