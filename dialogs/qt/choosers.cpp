#include "dialogs/qt/choosers.h"

#include <cstdlib>
#include <tuple>
#include <utility>

#include <QColorDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

namespace dialogs::qt {
namespace {

ColourChooser& CurrentColourChooser() {
  static ColourChooser chooser = PlatformColourDialog;
  return chooser;
}

FontChooser& CurrentFontChooser() {
  static FontChooser chooser = PlatformFontDialog;
  return chooser;
}

}  // namespace

std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) {
  return CurrentColourChooser()(parent, initial);
}

std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial) {
  return CurrentFontChooser()(parent, initial);
}

ColourChooser SetColourChooser(ColourChooser chooser) {
  return std::exchange(CurrentColourChooser(), chooser ? std::move(chooser) : ColourChooser(PlatformColourDialog));
}

FontChooser SetFontChooser(FontChooser chooser) {
  return std::exchange(CurrentFontChooser(), chooser ? std::move(chooser) : FontChooser(PlatformFontDialog));
}

std::optional<QColor> PlatformColourDialog(QWidget* parent, const QColor& initial) {
  const QColor chosen = QColorDialog::getColor(initial, parent);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

// Qt's own font dialog, not a native one: only here can we see what the dialog
// put on display for the starting font before the user acts.
std::optional<FontChoice> PlatformFontDialog(QWidget* parent, const FontChoice& initial) {
  // The dialog opens on the family that actually draws the starting font: a
  // name the font system only substitutes would show as some other family.
  QFont start(QFontInfo(QFont(initial.name)).family());
  start.setBold(initial.bold);
  start.setItalic(initial.italic);
  const QString style = StyleToOpenOn(start.family(), initial.bold, initial.italic);
  if (!style.isEmpty()) start.setStyleName(style);
  if (initial.size > 0) start.setPointSizeF(initial.size);
  QFontDialog dialog(parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(start);
  // A name the font system only substitutes (a Windows font on a Linux desktop)
  // shows as its stand-in's family, often without the starting style, and a size
  // between the listed ones as a whole one; on OK the dialog would hand those
  // back. What the user left as it was shown keeps its starting value.
  const QFont shown = dialog.currentFont();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  FontChoice result = initial;
  if (chosen.family() != shown.family()) result.name = chosen.family();
  if (chosen.bold() != shown.bold()) result.bold = chosen.bold();
  if (chosen.italic() != shown.italic()) result.italic = chosen.italic();
  if (chosen.pointSizeF() != shown.pointSizeF()) result.size = chosen.pointSizeF();
  return result;
}

// Slanted as asked (a face the font calls italic or oblique alike: DejaVu Sans
// names its slanted faces "Oblique"), the weight nearest to bold or regular, and
// of those the plainest (the shortest name), so that Bold Italic opens on "Bold
// Italic", not on a condensed or light style the dialog would otherwise find
// first. A family without a face of that slant (many a Japanese font) opens on
// its face of the nearest weight, not on whichever face the dialog finds first.
QString StyleToOpenOn(const QString& family, bool bold, bool italic) {
  const int wanted = bold ? QFont::Bold : QFont::Normal;
  QString best;
  std::tuple<bool, int, qsizetype> bestRank;
  for (const QString& style : QFontDatabase::styles(family)) {
    // The database's own slant of the face; QFontDatabase::italic() is true for
    // italic faces only, not for oblique ones.
    const bool slanted = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
    const std::tuple<bool, int, qsizetype> rank{slanted != italic,
                                                std::abs(QFontDatabase::weight(family, style) - wanted), style.size()};
    if (best.isEmpty() || rank < bestRank) {
      best = style;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace dialogs::qt
