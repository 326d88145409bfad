#include "panel/win32/panel_parts.h"

#include <windowsx.h>

#include <string>

#include "platform/win32/wide_text.h"
#include "window/win32/mouse_state.h"
#include "window/win32/scoped_gdi.h"

namespace panel::win32 {
namespace {

// The window class of a part of the panel: the program's prefix and the part's
// name in the form ("Spacewarden.frm", "Spacewarden.lbl").
std::wstring PartClass(const char16_t* name) { return L"Spacewarden." + std::wstring(platform::Wide(name)); }

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The mouse of a frame or a line, handed to the panel. A left press holds the
// pointer for the control until the release, so the moves of a drag keep coming
// in the pressed control's own coordinates wherever the pointer goes.
bool ForwardMouse(PanelMouse& mouse, HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    mouse.Moved(control, window::win32::ButtonState(wParam), window::win32::ShiftState(wParam), PointOf(lParam));
    return true;
  }
  if (message == WM_LBUTTONUP) {
    if (::GetCapture() == control) ::ReleaseCapture();
    return true;
  }
  const int button = window::win32::PressedButton(message);
  if (button == 0) return false;
  // A quick second press of the left button is a double-click; any other quick
  // second press is a press like the first.
  if (message == WM_LBUTTONDBLCLK) {
    mouse.DoubleClicked(control, PointOf(lParam));
    return true;
  }
  if (button == 1) ::SetCapture(control);
  mouse.Pressed(control, button, window::win32::ShiftState(wParam), PointOf(lParam));
  return true;
}

}  // namespace

void PaintFrameBack(HDC dc, const RECT& area, const PanelLook& look) {
  window::win32::FillWith(dc, area, look.frameBack);
}

// A device context of its own, as the lines have (LineSlot::Create): a line
// that changes its size changes the frame's visible part too.
bool PanelFrame::Create(HWND panel) {
  return NativeWindow::Create(PartClass(panel::kFrameName).c_str(), L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              0, 0, 0, panel, nullptr, nullptr, CS_OWNDC);
}

LRESULT PanelFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT area;
    ::GetClientRect(Handle(), &area);
    PaintFrameBack(reinterpret_cast<HDC>(wParam), area, look_);
    return 1;
  }
  if (ForwardMouse(mouse_, Handle(), message, wParam, lParam)) return 0;
  return Default(message, wParam, lParam);
}

// Hidden until a layout places it; its design caption until the load sequence
// empties it. A device context of its own (CS_OWNDC) outlives a change of the
// line's size: under Wine a shared one used for the line is given up at each,
// and giving one up asks the server for the displays three times.
bool LineSlot::Create(HWND frame, int index) {
  return NativeWindow::Create(PartClass(panel::kSlotName).c_str(), platform::Wide(panel::kSlotDesignCaption), WS_CHILD,
                              0, 0, 0, 0, 0, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + index)),
                              nullptr, CS_OWNDC);
}

// The same caption again keeps the line as it is: the font changes refit it
// on their own (RebuildFont). A shown line is drawn at once, without a paint
// message: under Wine the round of one (the invalidation, the message, the
// update and visible regions, the caret hidden and shown) is seven requests to
// the server, a window's device context one. One that changes its width keeps
// its pixels while it does (SWP_NOREDRAW) and fills the frame's strip it no
// longer covers as the frame erases it, so neither waits for a paint message.
// A hidden line, or one of another height (a new font), is painted through
// its messages.
void LineSlot::SetCaption(const rt::Text& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  ::SetWindowTextW(Handle(), platform::Wide(caption_));
  const SIZE size = CaptionSize();
  RECT now;
  ::GetClientRect(Handle(), &now);
  const bool visible = (::GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  if (!visible || now.bottom != size.cy) {
    ::InvalidateRect(Handle(), nullptr, TRUE);
    SizeTo(size);
    return;
  }
  if (now.right != size.cx) {
    ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (size.cx < now.right) FillUncovered(size.cx, now.right);
  }
  const window::win32::WindowDc dc(Handle());
  Draw(dc.Get(), RECT{0, 0, size.cx, size.cy});
}

// The frame's strip from `from` to `to` pixels of the line's own width, the
// line's height.
void LineSlot::FillUncovered(int from, int to) {
  const HWND frame = ::GetParent(Handle());
  RECT strip{from, 0, to, 0};
  RECT client;
  ::GetClientRect(Handle(), &client);
  strip.bottom = client.bottom;
  ::MapWindowPoints(Handle(), frame, reinterpret_cast<POINT*>(&strip), 2);
  const window::win32::WindowDc dc(frame);
  PaintFrameBack(dc.Get(), strip, look_);
}

void LineSlot::SetLevel(warnings::SpaceLevel level) {
  if (level == level_) return;
  level_ = level;
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

std::optional<LevelPaint> LineSlot::PaintOfLevel() {
  if (level_ == warnings::SpaceLevel::Normal) return std::nullopt;
  const std::pair colours{look_.fore, look_.back};
  if (paintedFor_ != colours) {
    paints_ = LevelPaintsFor(colours.first, colours.second);
    paintedFor_ = colours;
  }
  return PaintOf(paints_, level_);
}

SIZE LineSlot::CaptionSize() const {
  SIZE size{};
  TEXTMETRICW metrics{};
  {
    const window::win32::MemoryDc dc;
    const window::win32::SelectedObject font(dc.Get(), look_.font);
    ::GetTextMetricsW(dc.Get(), &metrics);
    ::GetTextExtentPoint32W(dc.Get(), platform::Wide(caption_), static_cast<int>(caption_.size()), &size);
  }
  // A line is as high as its font's lines, whatever its characters.
  return {size.cx, metrics.tmHeight};
}

void LineSlot::SizeTo(SIZE size) {
  RECT now;
  ::GetClientRect(Handle(), &now);
  if (now.right != size.cx || now.bottom != size.cy) {
    ::SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void LineSlot::FitToCaption() { SizeTo(CaptionSize()); }

void LineSlot::Draw(HDC dc, const RECT& area) {
  // 0x00BBGGRR is a COLORREF's own order.
  const std::optional<LevelPaint> level = PaintOfLevel();
  window::win32::FillWith(dc, area, level ? level->band : look_.back);
  const window::win32::SelectedObject font(dc, look_.font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, level ? level->text : look_.fore);
  RECT text = area;
  ::DrawTextW(dc, platform::Wide(caption_), static_cast<int>(caption_.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

void LineSlot::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = ::BeginPaint(Handle(), &paint);
  RECT area;
  ::GetClientRect(Handle(), &area);
  Draw(dc, area);
  ::EndPaint(Handle(), &paint);
}

LRESULT LineSlot::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    // A line has no border: nothing to paint, and no shared device context
    // taken for it (see Create).
    case WM_NCPAINT:
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SETTEXT: {
      // WM_GETTEXT reads the caption the line shows; a text set from outside is shown too.
      const LRESULT result = Default(message, wParam, lParam);
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      caption_ = text != nullptr ? platform::FromWide(text) : rt::Text();
      return result;
    }
    default:
      break;
  }
  if (ForwardMouse(mouse_, Handle(), message, wParam, lParam)) return 0;
  return Default(message, wParam, lParam);
}

}  // namespace panel::win32
