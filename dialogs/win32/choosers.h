#pragma once
// The system's colour and font choosers, each starting from the sample's value
// and reporting a cancel as no choice.

#include <optional>

#include "window/win32/line_font.h"
#include "window/win32/windows_api.h"

namespace dialogs::win32 {

// ChooseColorW from `initial` (CC_RGBINIT); empty when the user cancelled.
std::optional<COLORREF> ChooseColour(HWND owner, COLORREF initial);

// ChooseFontW listing screen and printer fonts, from `initial`'s name, bold,
// italic and size; empty when the user cancelled. Underline, strike-through and
// colour are neither offered nor read.
std::optional<window::win32::FontLook> ChooseLineFont(HWND owner, const window::win32::FontLook& initial);

}  // namespace dialogs::win32
