#pragma once
// The dialogs' controls placed as designed, in twips at the window's dots per
// inch, in the dialogs' font "ＭＳ Ｐゴシック" 9 points.

#include "runtime/text.h"
#include "window/win32/line_font.h"
#include "window/win32/windows_api.h"

namespace dialogs::win32 {

// A control's place as designed, in whole twips.
struct TwipsRect final {
  int left;
  int top;
  int width;
  int height;
};

// The dialogs' own font.
window::win32::FontLook DesignFont();

// Adds a control of `windowClass` ("STATIC", "BUTTON") to `parent` at `place`.
HWND AddControl(HWND parent, const wchar_t* windowClass, const rt::Text& text, DWORD style, const TwipsRect& place,
                int id, HFONT font);

// A control's text.
rt::Text ControlText(HWND control);

// Sizes a label to its text in its font, keeping its top-left corner.
void FitToText(HWND label);

// Gives `window` the designed size `width` x `height` twips, as its client
// area, centred on the work area of its monitor.
void SizeAndCentre(HWND window, double width, double height);

}  // namespace dialogs::win32
