#pragma once
// frmMain on Windows: the widget's only visible window, a borderless pop-up
// without task button (class "Spacewarden.frmMain") whose frame holds one line
// slot per drive. It draws and reads input; the sequences are panel::MainWindow's.
// Positions and sizes are twips at the dots per inch of the monitor it is on.

#include <array>
#include <memory>

#include "panel/main_window.h"
#include "panel/win32/panel_parts.h"
#include "panel/win32/tray_badge.h"
#include "window/kept_position.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"
#include "window/win32/tray_icon.h"
#include "window/win32/windows_api.h"
#include "window/win32/work_area.h"

namespace panel::win32 {

class frmMain final : public window::win32::NativeWindow,
                      public panel::MainWindowView,
                      public panel::SlotView,
                      private PanelMouse {
 public:
  explicit frmMain(panel::MainWindow& core);
  ~frmMain() override;

  // Makes the window and its controls, hidden; the load sequence shows it.
  // False when the system gave no window.
  bool Create();

  // Asks, from any thread, that the frmMain `window` come up (a later start's
  // knock). Posted to the window, not to its thread: the loop of an open menu or
  // chooser dispatches a window's messages and drops a thread's.
  static void RequestBringUp(HWND window);

  // panel::MainWindowView
  panel::SlotView& Slots() override { return *this; }
  window::drag::Rect Bounds() const override;
  void Move(float left, float top) override;
  void Show() override;
  void BringUp() override;
  void Hide() override;
  void Close() override;
  void SetZOrder(panel::ZOrder order) override;
  void ResetLines() override;
  void ApplyLook(const panel::LineLook& look) override;
  panel::LineLook FirstLineLook() const override;
  void SetFrameBackColor(std::uint32_t bgr) override;
  std::optional<window::drag::Rect> AreaUnderPointer() const override;
  void KeepOnNearestScreen() override;
  void AddTrayIcon() override;
  void RemoveTrayIcon() override;
  void ShowTrayState(const panel::TrayState& state) override;
  std::function<void()> StartTimer() override;
  // The tray icon's balloon.
  void ShowNotice(const panel::Notice& notice) override;
  // A balloon has no actions: none empties the trash, and none is updated.
  void UpdateShownNotice(const panel::Notice&) override {}
  bool Confirm(const rt::Text& question) override;

  // panel::SlotView
  void SetCaption(int slot, const rt::Text& caption) override;
  void Place(int slot, float top, float left) override;
  void Show(int slot) override;
  float Width(int slot) const override;
  float Height(int slot) const override;
  void SetLevel(int slot, warnings::SpaceLevel level) override;
  void SetTip(int slot, const rt::Text& tip) override;
  void SizeWindow(float width, float height) override;
  void SizeFrame(float width, float height) override;
  float LineRoom() const override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Makes the line font for the window's dots per inch and fits every line to it.
  void RebuildFont();
  void DpiChanged(const RECT& suggested);
  double TwipsPerPixel() const;
  int Pixels(double twipsFigure) const;
  float Twips(int pixels) const;
  // The index of a line slot's window, or -1 for the frame.
  int SlotIndex(HWND control) const;

  // PanelMouse: forwarded to the core in twips of the control.
  void Pressed(HWND control, int button, int shift, POINT at) override;
  void Moved(HWND control, int buttons, int shift, POINT at) override;
  void DoubleClicked(HWND control, POINT at) override;

  panel::MainWindow& core_;
  window::win32::FontLook font_;
  PanelLook painted_;
  window::win32::OwnedFont lineFont_;
  PanelFrame frm{painted_, *this};
  std::array<std::unique_ptr<LineSlot>, panel::kSlotCount> lbl;
  // The tray icon's badged pictures, one per level, each made when the level
  // is first shown and kept (before nidTray, so they outlive the icon).
  std::array<window::win32::OwnedIcon, 3> trayPictures_;
  window::win32::TrayIcon nidTray;
  // Asked again only when the desktop's monitors may have changed.
  mutable window::win32::DesktopMonitors monitors_;
  // The drive the balloon shown last warns of.
  rt::Text balloonDrive_;
  // The twips of the last Move, which stand for the position while it holds.
  window::twips::KeptPosition kept_;
  // The tooltip control that shows the lines' tips, and the tip of each line.
  HWND tips_ = nullptr;
  std::array<rt::Text, panel::kSlotCount> tipTexts_;
  bool closing_ = false;
};

}  // namespace panel::win32
