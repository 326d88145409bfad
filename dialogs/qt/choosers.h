#pragma once
// The colour and font choosers of the options dialog: the platform's common
// dialogs unless replaced, so that tests can answer them. Each reports Cancel as
// no value, apart from a choice.

#include <functional>
#include <optional>

#include <QColor>
#include <QString>

class QWidget;

namespace dialogs::qt {

// A font as the options dialog keeps it: name, bold, italic and size in points.
struct FontChoice {
  QString name;
  bool bold = false;
  bool italic = false;
  double size = 0;
  friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

using ColourChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;
using FontChooser = std::function<std::optional<FontChoice>(QWidget* parent, const FontChoice& initial)>;

// Asks the user for a colour or a font, starting from `initial`; empty on Cancel.
std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial);
std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& initial);

// Replace the choosers and return the ones in place; an empty one restores the
// platform's.
ColourChooser SetColourChooser(ColourChooser chooser);
FontChooser SetFontChooser(FontChooser chooser);

// The platform's common dialogs, the choosers in place unless replaced.
std::optional<QColor> PlatformColourDialog(QWidget* parent, const QColor& initial);
std::optional<FontChoice> PlatformFontDialog(QWidget* parent, const FontChoice& initial);

// The style of `family` that the font dialog opens on for a stored bold and
// italic (empty for a family the font system does not have).
QString StyleToOpenOn(const QString& family, bool bold, bool italic);

}  // namespace dialogs::qt
