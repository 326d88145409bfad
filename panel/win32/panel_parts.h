#pragma once
// The two kinds of child window of the drive panel: the frame behind the lines
// and the 26 line slots. Both paint themselves in the panel's look and hand
// their mouse to the panel, in pixels of the control that got it.

#include <optional>
#include <utility>

#include "panel/level_paint.h"
#include "panel/panel_design.h"
#include "runtime/text.h"
#include "warnings/space_level.h"
#include "window/win32/native_window.h"
#include "window/win32/windows_api.h"

namespace panel::win32 {

// The colours and font of the drive lines and of the frame behind them, as
// they are painted; until the load sequence gives them, those of the design.
struct PanelLook final {
  HFONT font = nullptr;
  COLORREF fore = 0x000000;
  COLORREF back = panel::kPanelBack;
  COLORREF frameBack = panel::kPanelBack;
};

// Paints `area` of the frame's device context `dc` as the frame erases it.
void PaintFrameBack(HDC dc, const RECT& area, const PanelLook& look);

// Where the frame and the lines send their mouse.
class PanelMouse {
 public:
  virtual ~PanelMouse() = default;
  // A press of `button` (1 left, 2 right, 4 middle) at `at` on `control`.
  virtual void Pressed(HWND control, int button, int shift, POINT at) = 0;
  // A move with `buttons` held, at `at` on `control`.
  virtual void Moved(HWND control, int buttons, int shift, POINT at) = 0;
  // A left double-click at `at` on `control` (a line or the frame).
  virtual void DoubleClicked(HWND control, POINT at) = 0;
};

// The frame `frm`: class "Spacewarden.frm", painted in the frame's background.
class PanelFrame final : public window::win32::NativeWindow {
 public:
  PanelFrame(const PanelLook& look, PanelMouse& mouse) : look_(look), mouse_(mouse) {}
  bool Create(HWND panel);

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  const PanelLook& look_;
  PanelMouse& mouse_;
};

// A line slot `lbl(i)`: class "Spacewarden.lbl", control ID 100 + i, its caption
// as window text, sized to its caption in the line font.
class LineSlot final : public window::win32::NativeWindow {
 public:
  static constexpr int kFirstId = 100;

  LineSlot(const PanelLook& look, PanelMouse& mouse) : look_(look), mouse_(mouse) {}
  bool Create(HWND frame, int index);

  // Takes `caption` and sizes itself to it; an unchanged caption is not drawn again.
  void SetCaption(const rt::Text& caption);
  const rt::Text& Caption() const { return caption_; }
  // A low or critical line is drawn on its level's band in the text colour
  // chosen for it from the look's colours (panel/level_paint.h); a normal one
  // in the look's colours.
  void SetLevel(warnings::SpaceLevel level);
  // Sizes itself to its caption in the current line font.
  void FitToCaption();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The caption's width and the font's line height, measured in a memory
  // device context.
  SIZE CaptionSize() const;
  // Takes `size`; a line that has it already is left alone.
  void SizeTo(SIZE size);
  // Paints the frame's strip beside the line from `from` to `to` pixels of
  // the line's own width, over the line's height, as the frame erases it.
  void FillUncovered(int from, int to);
  // Draws the line's band and caption over `area` of `dc`.
  void Draw(HDC dc, const RECT& area);
  void Paint();

  const PanelLook& look_;
  PanelMouse& mouse_;
  rt::Text caption_;
  // The paint of the line's level, for the look's colours of now.
  std::optional<LevelPaint> PaintOfLevel();

  warnings::SpaceLevel level_ = warnings::SpaceLevel::Normal;
  std::optional<std::pair<COLORREF, COLORREF>> paintedFor_;  // fore, back
  LevelPaints paints_;
};

}  // namespace panel::win32
