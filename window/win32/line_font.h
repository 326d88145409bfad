#pragma once
// A font as the program speaks of it (name, bold, italic, size in points) and
// the GDI font that draws it at a window's dots per inch.

#include "runtime/text.h"
#include "window/win32/windows_api.h"

namespace window::win32 {

struct FontLook final {
  rt::Text name;
  bool bold = false;
  bool italic = false;
  double points = 9;
};

// The font of `look` for a window at `dpi` dots per inch; the caller owns it
// (window::win32::OwnedFont, window/win32/scoped_gdi.h).
HFONT CreateFontOf(const FontLook& look, unsigned dpi);

// The LOGFONTW of `look` at `dpi`, as the font chooser starts from it.
LOGFONTW LogFontOf(const FontLook& look, unsigned dpi);

// The height of a LOGFONTW (negative: character height) in points at `dpi`.
double PointsOfHeight(LONG height, unsigned dpi);

}  // namespace window::win32
