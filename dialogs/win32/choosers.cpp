#include "dialogs/win32/choosers.h"

#include <commdlg.h>

#include <array>

#include "platform/win32/wide_text.h"
#include "window/win32/monitor_dpi.h"

namespace dialogs::win32 {

std::optional<COLORREF> ChooseColour(HWND owner, COLORREF initial) {
  // The chooser's sixteen custom colours, kept for the program's life as the user sets them.
  static std::array<COLORREF, 16> customColours{};
  CHOOSECOLORW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = owner;
  chooser.rgbResult = initial;
  chooser.lpCustColors = customColours.data();
  chooser.Flags = CC_RGBINIT;
  if (!::ChooseColorW(&chooser)) return std::nullopt;
  return chooser.rgbResult;
}

std::optional<window::win32::FontLook> ChooseLineFont(HWND owner, const window::win32::FontLook& initial) {
  const unsigned dpi = window::win32::WindowDpi(owner);
  LOGFONTW font = window::win32::LogFontOf(initial, dpi);
  CHOOSEFONTW chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = owner;
  chooser.lpLogFont = &font;
  chooser.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT;
  if (!::ChooseFontW(&chooser)) return std::nullopt;
  window::win32::FontLook chosen;
  chosen.name = platform::FromWideBuffer(font.lfFaceName, LF_FACESIZE);
  chosen.bold = font.lfWeight >= FW_BOLD;
  chosen.italic = font.lfItalic != FALSE;
  // The chooser reports the size in tenths of a point.
  chosen.points = chooser.iPointSize / 10.0;
  return chosen;
}

}  // namespace dialogs::win32
