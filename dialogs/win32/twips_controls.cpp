/*
 * Creates a dialog's child controls, reads and measures their text, and sizes the dialog around
 * them, turning twips into pixels by the scale of the window concerned. Nothing is kept between
 * calls: the font given to AddControl stays with the control, and FitToText asks the control for
 * it again. A label therefore needs its font and text before it is fitted.
 */
#include "dialogs/win32/twips_controls.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "window/twips.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"
#include "window/win32/work_area.h"

namespace dialogs::win32 {

window::win32::FontLook DesignFont() { return {u"ＭＳ Ｐゴシック", false, false, 9}; }

HWND AddControl(HWND parent, const wchar_t* windowClass, const rt::Text& text, DWORD style, const TwipsRect& place,
                int id, HFONT font) {
  const double perPixel = window::win32::WindowTwipsPerPixel(parent);
  const auto pixels = [perPixel](double figure) { return window::twips::ToPixels(figure, perPixel); };
  // For a child window the menu argument carries the control's ID. WM_SETFONT only lends the font,
  // so the caller keeps it alive as long as the control uses it.
  const HWND control =
      ::CreateWindowExW(0, windowClass, platform::Wide(text), WS_CHILD | WS_VISIBLE | style, pixels(place.left),
                        pixels(place.top), pixels(place.width), pixels(place.height), parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), window::win32::ProgramModule(), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

rt::Text ControlText(HWND control) {
  const int length = ::GetWindowTextLengthW(control);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  // The reported length may exceed the real one, so the count actually copied bounds the result;
  // an empty text gives 0.
  const int copied = ::GetWindowTextW(control, text.data(), length + 1);
  return platform::FromWide(std::wstring_view(text.data(), static_cast<std::size_t>(copied)));
}

void FitToText(HWND label) {
  const int length = ::GetWindowTextLengthW(label);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  ::GetWindowTextW(label, text.data(), length + 1);
  SIZE size{};
  TEXTMETRICW metrics{};
  {
    const window::win32::WindowDc dc(label);
    // A window's DC does not start with the control's font; unselected, the measurements would be
    // for another one.
    const window::win32::SelectedObject font(dc.Get(),
                                             reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    ::GetTextExtentPoint32W(dc.Get(), text.c_str(), length, &size);
    ::GetTextMetricsW(dc.Get(), &metrics);
  }
  ::SetWindowPos(label, nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The designed outer size becomes the client area's: the title bar and border
// that the system (or under Wine the window manager) adds differ too much to
// fit the controls into what they leave of it.
void SizeAndCentre(HWND window, double width, double height) {
  const double perPixel = window::win32::WindowTwipsPerPixel(window);
  RECT outer{0, 0, window::twips::ToPixels(width, perPixel), window::twips::ToPixels(height, perPixel)};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_EXSTYLE)));
  // The frame pushes left and top below zero: with 8-pixel sides, a 300-pixel client area runs
  // from -8 to 308, so 316 wide.
  const int outerWidth = outer.right - outer.left;
  const int outerHeight = outer.bottom - outer.top;
  const window::placement::Rect area = window::win32::WorkAreaOf(window);
  ::SetWindowPos(window, nullptr, area.left + (area.width - outerWidth) / 2, area.top + (area.height - outerHeight) / 2,
                 outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace dialogs::win32
