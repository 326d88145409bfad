#pragma once
// The graph window on Windows (class "Spacewarden.frmGraph", caption
// "空き容量の推移 – <drive>"): the forecast's caption in a strip at the top, and
// below it, drawn with GDI through a bitmap, the graph the core gives for the
// area's size in pixels.

#include "window/win32/windows_api.h"

#include <functional>

#include "history_graph/graph_window.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"

namespace history_graph::win32 {

class frmGraph final : public window::win32::NativeWindow, public history_graph::GraphView {
 public:
  // `unloaded` runs once the window is gone, whatever closed it.
  frmGraph(const history_graph::GraphWindow& core, std::function<void()> unloaded)
      : core_(core), unloaded_(std::move(unloaded)) {}

  // Makes the window, not yet shown. False when the system gave no window.
  bool Create();

  void SetTitle(const rt::Text& title) override;
  void Show() override;
  void Close() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Destroyed() override;
  void Paint(HDC dc, const RECT& area);

  const history_graph::GraphWindow& core_;
  std::function<void()> unloaded_;
  window::win32::OwnedFont font_;
  unsigned fontDpi_ = 0;
};

}  // namespace history_graph::win32
