#pragma once
// frmOption on Windows (class "Spacewarden.frmOption", caption "オプション"):
// three samples (text colour, background colour, font) set through the
// system's choosers; OK gives the lines their look, lays the panel out again
// and records the look in the settings.

#include <windows.h>

#include <array>
#include <functional>

#include "window/win32/line_font.h"
#include "window/win32/native_window.h"

class SettingsStore;

namespace dialogs_win32 {

// What OK does to the main window: gives every line and the frame the look,
// then lays the panel out again.
struct PanelRestyle final {
  std::function<void(const win32::LineStyle&)> apply;
  std::function<void()> relayout;
};

class frmOption final : public win32::NativeWindow {
 public:
  // The samples start from `first`, the look of the first line.
  frmOption(const win32::LineStyle& first, SettingsStore& settings, PanelRestyle restyle);

  // Creates the window (not yet shown) and its controls. False when the system gave no window.
  bool Load();
  // Shows the dialog, or brings it up when it is shown.
  void ShowUp();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void btnColor_Click(int index);
  void btnOK_Click();
  // Makes the font sample's font and caption follow the chosen font.
  void ShowFontSample();
  HBRUSH SampleBrush(HWND sample);

  win32::LineStyle samples_;
  SettingsStore& settings_;
  PanelRestyle restyle_;
  win32::OwnedFont designFont_;
  win32::OwnedFont sampleFont_;
  std::array<HWND, 3> lblColor{};
  std::array<HBRUSH, 3> brushes_{};
};

}  // namespace dialogs_win32
