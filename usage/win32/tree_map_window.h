#pragma once
// picMap on Windows: a child window that draws the core's tree map tiles with
// GDI (through a bitmap, so a redraw never flickers) and reports clicks,
// double clicks and its size in pixels with the monitor's scale.

#include "window/win32/windows_api.h"

#include <vector>

#include "usage/usage_window.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"

namespace usage::win32 {

class TreeMapWindow final : public window::win32::NativeWindow {
 public:
  explicit TreeMapWindow(usage::UsageWindow& core) : core_(core) {}

  bool Create(HWND parent);
  void Show(const std::vector<usage::MapTile>& tiles, int selected);

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint(HDC target, const RECT& area);

  usage::UsageWindow& core_;
  std::vector<usage::MapTile> tiles_;
  int selected_ = -1;
  window::win32::OwnedFont font_;
  unsigned fontDpi_ = 0;
};

}  // namespace usage::win32
