#include "panel/qt/caption_glyphs.h"

#include <QPointF>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>

#include <algorithm>

namespace panel::qt {

namespace {

// The figures of a line come in a few hundred pieces in their contexts over
// time; beyond that (shortened mount points try many heads while a line is
// fitted) every piece is dropped and shaped again when next needed.
constexpr qsizetype kMostPieces = 512;

bool Figure(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'/'; }

// The pieces of a caption: all up to the last "：", then each digit, "." and "/"
// alone and each run of other characters (the units) as one.
QList<QStringView> PiecesOf(QStringView caption) {
  QList<QStringView> pieces;
  qsizetype start = caption.lastIndexOf(u'：') + 1;
  if (start > 0) pieces.push_back(caption.first(start));
  while (start < caption.size()) {
    qsizetype end = start + 1;
    if (!Figure(caption[start])) {
      while (end < caption.size() && !Figure(caption[end])) ++end;
    }
    pieces.push_back(caption.sliced(start, end - start));
    start = end;
  }
  return pieces;
}

// Text that may run right to left, or holds characters beyond 16 bits, is laid
// out as a whole, never from pieces.
bool NeedsWholeLayout(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    if (c.isSurrogate()) return true;
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirRLI:
      case QChar::DirFSI:
        return true;
      default:
        return false;
    }
  });
}

bool OwnScript(QChar c) { return c.script() != QChar::Script_Common && c.script() != QChar::Script_Inherited; }

// Whether two raw fonts draw from the same face in the same size and style
// (family names are matched without regard to case, as the toolkit does).
bool SameFace(const QRawFont& a, const QRawFont& b) {
  return a.isValid() && b.isValid() && a.familyName().compare(b.familyName(), Qt::CaseInsensitive) == 0 &&
         a.styleName() == b.styleName() && a.weight() == b.weight() && a.style() == b.style() &&
         a.pixelSize() == b.pixelSize() && a.hintingPreference() == b.hintingPreference() &&
         a.fontTable("head") == b.fontTable("head");
}

// Whether every glyph of the laid-out text comes from the face of `font`, none missing.
bool AllGlyphsFrom(const QTextLayout& layout, const QRawFont& font) {
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
    const QList<quint32> glyphs = run.glyphIndexes();
    return SameFace(run.rawFont(), font) && std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
  });
}

}  // namespace

void CaptionGlyphs::SetFont(const QFont& font) {
  font_ = font;
  primary_.reset();
  pieces_.clear();
}

// The toolkit merges fonts per script: text in a script it has not met yet with
// a font makes it ask fontconfig for that script's fallback fonts (a sort over
// every installed font), even where the font itself has every glyph. The font a
// line takes its glyphs from first, asked for alone (no merging), has no such
// cost; it stands in only where it is the very face, size and style the line's
// font draws with.
const CaptionGlyphs::Primary& CaptionGlyphs::PrimaryFont() {
  if (primary_) return *primary_;
  primary_.emplace();
  const QRawFont drawn = QRawFont::fromFont(font_);
  if (!drawn.isValid()) return *primary_;
  QFont alone = font_;
  alone.setFamilies({drawn.familyName()});
  alone.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::NoFontMerging));
  const QRawFont raw = QRawFont::fromFont(alone);
  if (SameFace(raw, drawn)) {
    primary_->font = alone;
    primary_->raw = raw;
  }
  return *primary_;
}

// A piece is shaped with the characters around it that its glyphs depend on in
// the whole line: the nearest character before it with a script of its own
// (digits and punctuation take that script, and with it their font) and the
// character just after (kerning with it changes the piece's last advance). The
// character just before does not count: kerning with it changes that
// character's advance, which its own piece holds. So a figure has a few dozen
// contexts, not the thousands its neighbours on both sides would make.
const CaptionGlyphs::Piece& CaptionGlyphs::PieceOf(QStringView caption, qsizetype start, qsizetype end) {
  qsizetype scripted = start - 1;
  while (scripted >= 0 && !OwnScript(caption[scripted])) --scripted;
  QString context;
  if (scripted >= 0) context += caption[scripted];
  const auto before = static_cast<int>(context.size());
  const auto length = static_cast<int>(end - start);
  context += caption.sliced(start, end - start);
  if (end < caption.size()) context += caption[end];
  // The key: where the piece lies in its context, then the context.
  const QString key = QString(QChar(before)) + QChar(length) + context;
  if (const auto known = pieces_.constFind(key); known != pieces_.cend()) return *known;
  if (pieces_.size() >= kMostPieces) pieces_.clear();

  // Laid out in the primary font alone where it has every glyph of the context,
  // so that the merged font would have drawn it from that font in one run too.
  const Primary& primary = PrimaryFont();
  std::optional<QTextLayout> laidOut;
  const auto layOut = [&](const QFont& font) {
    laidOut.emplace(context, font);
    laidOut->beginLayout();
    laidOut->createLine();
    laidOut->endLayout();
  };
  if (primary.font) layOut(*primary.font);
  if (!primary.font || !AllGlyphsFrom(*laidOut, primary.raw)) layOut(font_);
  const QTextLayout& layout = *laidOut;
  const QTextLine line = layout.lineAt(0);

  Piece piece;
  const double left = line.cursorToX(before);
  const double right = line.cursorToX(before + length);
  piece.width = right - left;
  // The line's last glyph may reach past its advance (italics); the line's width holds that.
  if (end == caption.size()) piece.overhang = line.naturalTextWidth() - right;
  piece.ascent = line.ascent();
  piece.descent = line.descent();
  piece.drawable = layout.lineCount() == 1;
  for (QGlyphRun run : layout.glyphRuns(before, length)) {
    const QList<quint32> glyphs = run.glyphIndexes();
    // Glyph 0 is a font's "missing" glyph: no font has the character.
    if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) piece.drawable = false;
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position -= QPointF(left, piece.ascent);
    run.setPositions(positions);
    piece.runs.push_back(run);
  }
  return *pieces_.insert(key, piece);
}

std::optional<CaptionGlyphs::Shaped> CaptionGlyphs::Shape(const QString& caption) {
  if (caption.isEmpty() || NeedsWholeLayout(caption)) return std::nullopt;
  Shaped shaped;
  for (const QStringView text : PiecesOf(caption)) {
    const qsizetype start = text.data() - caption.data();
    const Piece& piece = PieceOf(caption, start, start + text.size());
    if (!piece.drawable) return std::nullopt;
    shaped.pieceOffsets.push_back(start);
    shaped.pieceLefts.push_back(shaped.width);
    for (const QGlyphRun& run : piece.runs) {
      // Glyphs of a font already in the caption join that font's run.
      auto joined = std::find_if(shaped.runs.begin(), shaped.runs.end(),
                                 [&](const QGlyphRun& r) { return r.rawFont() == run.rawFont(); });
      if (joined == shaped.runs.end()) {
        QGlyphRun fresh;
        fresh.setRawFont(run.rawFont());
        shaped.runs.push_back(fresh);
        joined = shaped.runs.end() - 1;
      }
      QList<quint32> glyphs = joined->glyphIndexes();
      QList<QPointF> positions = joined->positions();
      glyphs.append(run.glyphIndexes());
      for (const QPointF& position : run.positions()) positions.push_back(position + QPointF(shaped.width, 0));
      joined->setGlyphIndexes(glyphs);
      joined->setPositions(positions);
    }
    shaped.width += piece.width + piece.overhang;
    shaped.ascent = std::max(shaped.ascent, piece.ascent);
    shaped.descent = std::max(shaped.descent, piece.descent);
  }
  return shaped;
}

}  // namespace panel::qt
