/*
 * Paints a history graph with GDI and tells the owner when its window is gone. OnMessage hands
 * WM_PAINT to the buffered painter, which calls Paint with a device context and the area to fill;
 * Paint then asks the core for the graph anew, so a repaint follows the core's current data. The
 * only drawing state kept between paints is the font and the DPI it was made for. Create has to
 * succeed before the title is set or the window shown, since both work on its handle.
 */
#include "history_graph/win32/frmGraph.h"

#include <vector>

#include "history_graph/history_graph_design.h"
#include "platform/win32/wide_text.h"
#include "window/win32/buffered_paint.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"
#include "window/win32/scoped_gdi.h"

namespace history_graph::win32 {
namespace {

// The design's 0x00BBGGRR is a COLORREF's own order.
void DrawLine(HDC dc, const history_graph::GraphLine& line, POINT origin, std::uint32_t bgr, int width) {
  // The pen is declared before its selection, so the selection ends first at scope exit; GDI does
  // not delete a pen that is still selected.
  const window::win32::OwnedPen pen(::CreatePen(PS_SOLID, width, static_cast<COLORREF>(bgr)));
  const window::win32::SelectedObject drawing(dc, pen.Get());
  ::MoveToEx(dc, origin.x + line.from.x, origin.y + line.from.y, nullptr);
  ::LineTo(dc, origin.x + line.to.x, origin.y + line.to.y);
}

void DrawAxes(HDC dc, const history_graph::GraphAxes& axes, POINT origin) {
  for (const history_graph::GraphLine& line : axes.gridLines) DrawLine(dc, line, origin, design::kGridColour, 1);
  ::SetTextColor(dc, static_cast<COLORREF>(design::kLabelColour));
  for (const history_graph::AxisLabel& label : axes.labels) {
    RECT box{origin.x + label.box.left, origin.y + label.box.top, origin.x + label.box.right,
             origin.y + label.box.bottom};
    // Every alignment other than kRight is drawn centred. DT_VCENTER takes effect only together
    // with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand as a character.
    const UINT across = label.align == history_graph::LabelAlign::kRight ? DT_RIGHT : DT_CENTER;
    ::DrawTextW(dc, platform::Wide(label.text), -1, &box, across | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

}  // namespace

bool frmGraph::Create() {
  if (!NativeWindow::Create(L"Spacewarden.frmGraph", L"", WS_OVERLAPPEDWINDOW, 0, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                            nullptr, nullptr)) {
    return false;
  }
  // The window is made with no size because its DPI can be asked only once it has a handle. The
  // design sizes are for 96 DPI, so 144 DPI gives one and a half times each.
  const unsigned dpi = window::win32::WindowDpi(Handle());
  ::SetWindowPos(Handle(), nullptr, 0, 0, ::MulDiv(design::kWindowWidth, static_cast<int>(dpi), 96),
                 ::MulDiv(design::kWindowHeight, static_cast<int>(dpi), 96), SWP_NOMOVE | SWP_NOZORDER);
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(32)));
  return true;
}

void frmGraph::SetTitle(const rt::Text& title) { ::SetWindowTextW(Handle(), platform::Wide(title)); }

void frmGraph::Show() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
}

void frmGraph::Close() {
  if (Handle() != nullptr) ::DestroyWindow(Handle());
}

// The callback is called without a check, so it must hold a function.
void frmGraph::Destroyed() { unloaded_(); }

void frmGraph::Paint(HDC dc, const RECT& area) {
  const unsigned dpi = window::win32::WindowDpi(Handle());
  // fontDpi_ starts at 0, so the first paint makes the font; later ones remake it only after the
  // DPI changed.
  if (fontDpi_ != dpi) {
    font_.Reset(window::win32::CreateFontOf({u"Segoe UI", false, false, 9}, dpi));
    fontDpi_ = dpi;
  }
  window::win32::FillWith(dc, area, static_cast<COLORREF>(design::kBackground));

  // The caption's strip, then the graph below it.
  const window::win32::SelectedObject textFont(dc, font_.Get());
  ::SetBkMode(dc, TRANSPARENT);
  // The caption decides how much height is left for the graph, so it is fetched first with a token
  // size; nothing else of this result is used.
  const history_graph::HistoryGraph whole = core_.GraphFor({1, 1});
  const int strip = whole.forecastCaption.empty() ? 0 : ::MulDiv(20, static_cast<int>(dpi), 96);
  if (strip > 0) {
    ::SetTextColor(dc, static_cast<COLORREF>(design::kForecastColour));
    RECT line{area.left + 4, area.top, area.right - 4, area.top + strip};
    ::DrawTextW(dc, platform::Wide(whole.forecastCaption), -1, &line,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // The strip comes off the height here and is added to the origin below: with a strip of 30 in an
  // area 400 high, the core lays out 370 and all is drawn 30 lower.
  const history_graph::GraphDrawing drawing =
      core_.DrawingFor({area.right - area.left, area.bottom - area.top - strip}, static_cast<int>(dpi));
  const history_graph::HistoryGraph& graph = drawing.graph;
  const POINT origin{area.left + drawing.frame.origin.x, area.top + strip + drawing.frame.origin.y};
  // Later drawing covers earlier, so the grid comes first and the free line last.
  DrawAxes(dc, drawing.axes, origin);
  const int width = ::MulDiv(design::kLineWidth, static_cast<int>(dpi), 96);
  DrawLine(dc, graph.lowLine, origin, design::kLowColour, width);
  DrawLine(dc, graph.criticalLine, origin, design::kCriticalColour, width);
  if (graph.forecastLine) DrawLine(dc, *graph.forecastLine, origin, design::kForecastColour, width);
  std::vector<POINT> free;
  for (const history_graph::GraphPoint& point : graph.freeLine)
    free.push_back({origin.x + point.x, origin.y + point.y});
  const window::win32::OwnedPen pen(::CreatePen(PS_SOLID, width, static_cast<COLORREF>(design::kFreeColour)));
  const window::win32::SelectedObject freePen(dc, pen.Get());
  if (!free.empty()) ::Polyline(dc, free.data(), static_cast<int>(free.size()));
}

LRESULT frmGraph::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      window::win32::PaintBuffered(Handle(), [this](HDC dc, const RECT& area) { Paint(dc, area); });
      return 0;
    // Paint fills the whole area itself, so claiming the erase as done avoids a flash of
    // background.
    case WM_ERASEBKGND:
      return 1;
    // The graph is laid out for the window's size, so the whole of it is redrawn, not just the
    // uncovered part.
    case WM_SIZE:
      ::InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace history_graph::win32
