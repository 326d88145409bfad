/*
 * Paints from its own copy of the tiles and the selected row, which Show replaces before asking
 * for a repaint. Input runs the other way: the size, clicks and double clicks go straight to the
 * core in client pixels, and nothing here changes the picture in response. Tile rectangles are
 * drawn without scaling, so they must be in those same pixels.
 */
#include "usage/win32/tree_map_window.h"

#include <windowsx.h>

#include "platform/win32/wide_text.h"
#include "usage/usage_design.h"
#include "window/win32/buffered_paint.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/scoped_gdi.h"

namespace usage::win32 {
namespace {

RECT ToRect(const usage::PixelRect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

// The design's 0x00BBGGRR is a COLORREF's own order.
void Fill(HDC dc, const RECT& area, std::uint32_t bgr) {
  window::win32::FillWith(dc, area, static_cast<COLORREF>(bgr));
}

void Frame(HDC dc, const RECT& area, std::uint32_t bgr, int width) {
  const window::win32::OwnedBrush brush(::CreateSolidBrush(static_cast<COLORREF>(bgr)));
  RECT inner = area;
  // Each pass draws a ring one pixel wide and steps inward, stopping once a side is 2 pixels or
  // less: a 5 pixel wide tile asked for 3 rings gets 2.
  for (int i = 0; i < width && inner.right - inner.left > 2 && inner.bottom - inner.top > 2; ++i) {
    ::FrameRect(dc, &inner, brush.Get());
    ::InflateRect(&inner, -1, -1);
  }
}

}  // namespace

bool TreeMapWindow::Create(HWND parent) {
  return NativeWindow::Create(L"Spacewarden.picMap", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, 0, parent,
                              nullptr);
}

void TreeMapWindow::Show(const std::vector<usage::MapTile>& tiles, int selected) {
  tiles_ = tiles;
  selected_ = selected;
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TreeMapWindow::Paint(HDC dc, const RECT& area) {
  Fill(dc, area, usage::design::kFrameColour);
  const unsigned dpi = window::win32::WindowDpi(Handle());
  // fontDpi_ starts at 0, so the first paint makes the font; later paints remake it only when the
  // window's DPI has changed.
  if (fontDpi_ != dpi) {
    font_.Reset(window::win32::CreateFontOf({u"Segoe UI", false, false, usage::design::kLabelPoints}, dpi));
    fontDpi_ = dpi;
  }
  const window::win32::SelectedObject labelFont(dc, font_.Get());
  ::SetBkMode(dc, TRANSPARENT);
  const int pad = static_cast<int>(3 * dpi / 96);
  for (const usage::MapTile& tile : tiles_) {
    const RECT place = ToRect(tile.rect);
    Fill(dc, place, tile.colour);
    Frame(dc, place, usage::design::kFrameColour, 1);
    if (!tile.label.empty()) {
      RECT strip{place.left + pad, place.top + 1, place.right - pad, place.bottom};
      ::SetTextColor(dc, static_cast<COLORREF>(tile.textColour));
      ::DrawTextW(dc, platform::Wide(tile.label), -1, &strip,
                  DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
  // A second pass, so that no later tile covers the selection's frame.
  for (const usage::MapTile& tile : tiles_) {
    if (tile.depth == 1 && static_cast<int>(tile.row) == selected_) {
      RECT place = ToRect(tile.rect);
      ::InflateRect(&place, -1, -1);
      Frame(dc, place, usage::design::kSelectedColour, 3);
    }
  }
}

LRESULT TreeMapWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      window::win32::PaintBuffered(Handle(), [this](HDC dc, const RECT& area) { Paint(dc, area); });
      return 0;
    case WM_ERASEBKGND:
      // Claims the erasing as done, since Paint fills the whole area itself.
      return 1;
    case WM_SIZE:
      core_.picMap_Resize(LOWORD(lParam), HIWORD(lParam), window::win32::WindowDpi(Handle()) / 96.0);
      return 0;
    case WM_LBUTTONDOWN:
      ::SetFocus(Handle());
      core_.picMap_Click(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      // The pair's first press already arrived as WM_LBUTTONDOWN, so the core gets picMap_Click
      // before this.
      core_.picMap_DblClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace usage::win32
