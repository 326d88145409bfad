#pragma once
// A font as the program speaks of it (name, bold, italic, size in points) and
// the GDI font that draws it at a window's dots per inch.

#include <windows.h>

#include "runtime/text.h"

namespace win32 {

struct FontLook final {
  rt::Text name;
  bool bold = false;
  bool italic = false;
  double points = 9;
};

// The font of `look` for a window at `dpi` dots per inch; the caller deletes it.
HFONT CreateFontOf(const FontLook& look, unsigned dpi);

// The LOGFONTW of `look` at `dpi`, as the font chooser starts from it.
LOGFONTW LogFontOf(const FontLook& look, unsigned dpi);

// The height of a LOGFONTW (negative: character height) in points at `dpi`.
double PointsOfHeight(LONG height, unsigned dpi);

// A GDI font object that deletes itself.
class OwnedFont final {
 public:
  OwnedFont() = default;
  explicit OwnedFont(HFONT font) : font_(font) {}
  OwnedFont(const OwnedFont&) = delete;
  OwnedFont& operator=(const OwnedFont&) = delete;
  ~OwnedFont() { Reset(nullptr); }

  void Reset(HFONT font) {
    if (font_ != nullptr) ::DeleteObject(font_);
    font_ = font;
  }
  HFONT Get() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

}  // namespace win32
