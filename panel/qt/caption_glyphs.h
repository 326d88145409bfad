#pragma once
// A drive line's caption as glyphs, put together from pieces shaped once per
// font: the part up to the last "：" (the mount point or letter and
// "ドライブ容量：", or the name and "："), each digit, "." and "/", each unit,
// each shaped in the context that decides its glyphs in the whole line.
// A caption whose figures change is drawn from glyphs already shaped, with no
// text layout. Pieces are shaped with the toolkit's own layout, so font fallback
// for other scripts and the glyphs' places are exactly those of ordinary text
// drawing; a caption that pieces cannot give so (a character no font has, text
// running right to left) is left to ordinary text drawing. A piece whose
// context the font's first face covers is laid out in that face alone, which
// spares the toolkit's font fallback lookups per script.

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <optional>

namespace panel::qt {

class CaptionGlyphs final {
 public:
  // The caption in one line at baseline 0: one glyph run per font it uses.
  struct Shaped {
    QList<QGlyphRun> runs;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    // Each piece's first character and left edge, so the part of a line that a
    // changed caption repaints starts at the first piece that changed.
    QList<qsizetype> pieceOffsets;
    QList<double> pieceLefts;
  };

  // Forgets every piece; the next captions are shaped in `font`.
  void SetFont(const QFont& font);

  // The caption from its pieces, or nothing when ordinary text drawing must show it.
  std::optional<Shaped> Shape(const QString& caption);

 private:
  struct Piece {
    QList<QGlyphRun> runs;  // positions from the piece's left edge, baseline 0
    double width = 0;
    double overhang = 0;  // of the line's last piece: how far it reaches past its advance
    double ascent = 0;
    double descent = 0;
    bool drawable = false;
  };

  // The face `font_` draws with first, as a font of its own without merging;
  // no font when it cannot be asked for so.
  struct Primary {
    std::optional<QFont> font;
    QRawFont raw;
  };

  const Primary& PrimaryFont();
  const Piece& PieceOf(QStringView caption, qsizetype start, qsizetype end);

  QFont font_;
  std::optional<Primary> primary_;
  QHash<QString, Piece> pieces_;
};

}  // namespace panel::qt
