/*
 * Translates between a FontLook, measured in points, and GDI's logical font, measured in pixels at
 * a given dpi.
 */
#include "window/win32/line_font.h"

#include <algorithm>
#include <cmath>

namespace window::win32 {

// At 96 dpi, 9 points give 9 * 96 / 72 = 12, stored as -12.
LOGFONTW LogFontOf(const FontLook& look, unsigned dpi) {
  LOGFONTW font{};
  // A negative height asks for the character height, which is what points measure.
  font.lfHeight = -static_cast<LONG>(std::lround(look.points * dpi / 72.0));
  font.lfWeight = look.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = look.italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // One element stays free for the terminator; a longer name is cut.
  const std::size_t room = sizeof font.lfFaceName / sizeof font.lfFaceName[0] - 1;
  const std::size_t length = std::min(look.name.size(), room);
  std::copy_n(look.name.data(), length, font.lfFaceName);
  font.lfFaceName[length] = L'\0';
  return font;
}

HFONT CreateFontOf(const FontLook& look, unsigned dpi) {
  const LOGFONTW font = LogFontOf(look, dpi);
  return ::CreateFontIndirectW(&font);
}

// Whole-pixel heights lose a little: 10 points at 96 dpi become -13, which reads back as 9.75.
double PointsOfHeight(LONG height, unsigned dpi) { return std::abs(height) * 72.0 / dpi; }

}  // namespace window::win32
