#pragma once
// frmOption on Windows (class "Spacewarden.frmOption", caption "オプション"):
// the three samples (text colour, background colour, font), their buttons that
// open the system's choosers, the drives' part (drive list, name, do-not-warn,
// names switch, thresholds, notifications), OK and Cancel. A fixed border
// without minimise or maximise. Its input goes to the options dialog's sequences.

#include <array>
#include <functional>
#include <vector>

#include "dialogs/options.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"
#include "window/win32/windows_api.h"

namespace dialogs::win32 {

class frmOption final : public window::win32::NativeWindow, public dialogs::OptionsView {
 public:
  // `unloaded` runs once the window is gone, whatever closed it.
  frmOption(dialogs::Options& options, std::function<void()> unloaded);

  // Makes the window (not yet shown) and its controls, owned by `panel` so that
  // it stands above it even when the panel stays on top. False when the system
  // gave no window.
  bool Create(HWND panel);

  // dialogs::OptionsView
  void SetColourSample(int index, std::uint32_t bgr) override;
  void SetFontSample(const dialogs::FontSample& font) override;
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
  std::optional<dialogs::FontSample> ChooseFont(const dialogs::FontSample& initial) override;
  void ShowDrives(const std::vector<rt::Text>& drives) override;
  void ShowDriveRow(int index, const rt::Text& name, bool quiet) override;
  void ShowSwitches(const dialogs::DriveSwitches& switches) override;
  dialogs::DriveSwitches EditedSwitches() const override;
  void Show() override;
  void Close() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Destroyed() override;
  HBRUSH SampleBrush(HWND sample) const;

  dialogs::Options& options_;
  std::function<void()> unloaded_;
  window::win32::OwnedFont designFont_;
  window::win32::OwnedFont sampleFont_;
  std::array<HWND, 3> lblColor{};
  std::array<window::win32::OwnedBrush, 3> brushes_;
  // How a low and a critical line look, on the panel's background.
  std::array<HWND, 2> lblLevel{};
  window::win32::OwnedBrush levelBrush_;
  // The name shown for the chosen drive is being written, not typed.
  bool showingRow_ = false;
};

}  // namespace dialogs::win32
