#pragma once
// The designs of the dialogs give places and sizes in twips, and the font they
// are drawn in; these put them on the screen the dialog is shown on.

class QFont;
class QWidget;

namespace dialogs::qt {

// Puts a control at its designed place and size, in twips of its window's client area.
void PlaceInTwips(QWidget& control, double left, double top, double width, double height);

// Gives a window its designed size in twips and centres it on its screen.
void SizeAndCentre(QWidget& window, double width, double height);

// The font of the designs: "ＭＳ Ｐゴシック", 9 points (a proportional Japanese font,
// which the captions' designed widths assume).
QFont DesignFont();

}  // namespace dialogs::qt
