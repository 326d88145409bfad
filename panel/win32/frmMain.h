#pragma once
// frmMain on Windows: the widget's only visible window, a borderless pop-up
// without task button (class "Spacewarden.frmMain") whose frame holds one line
// slot per drive. Positions and sizes are twips at the dots per inch of the
// monitor the window is on.

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "panel/drive_panel.h"
#include "panel/win32/panel_parts.h"
#include "platform/drives.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/tray_icon.h"

class SettingsStore;

namespace panel_win32 {

// What the main window asks of the rest of the program.
struct MainRequests final {
  std::function<void()> menu;              // a right press on the panel or the tray icon
  std::function<void()> options;           // a double-click on a line
  std::function<void(bool)> frontMarked;   // the always-on-top entry's check mark is to show this
  std::function<void()> unloadAll;         // the close sequence has saved: every window is to go
};

class frmMain final : public win32::NativeWindow, public panel::SlotView, private PanelMouse {
 public:
  static constexpr int kSlotCount = panel::kSlotCount;

  frmMain(SettingsStore& settings, std::unique_ptr<platform::DriveSource> drives, MainRequests requests);
  ~frmMain() override;

  // Creates the window and its controls and runs the load sequence, which shows
  // it. False when the system gave no window.
  bool Load();

  // The drive panel's refresh (every tick) and relayout (after the options dialog).
  void S_SetDisk(std::int16_t intForce);
  void S_SetItem();
  // Switches always-on-top the other way from `marked`, the menu entry's check
  // mark, and writes Front at once.
  void S_frmFront(bool marked);
  // Shows the window and brings it up, as a left press on the tray icon does.
  void BringUp();

  // The look of the lines, as the options dialog starts from it.
  const win32::LineStyle& Look() const { return look_; }
  // Gives every line slot and the frame the look (the options dialog's OK).
  void ApplyLook(const win32::LineStyle& look);

  // Window position and size in twips.
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;

  // panel::SlotView
  void SetCaption(int slot, const rt::Text& caption) override;
  void Place(int slot, float top, float left) override;
  void Show(int slot) override;
  float Width(int slot) const override;
  float Height(int slot) const override;
  void SizeWindow(float width, float height) override;
  void SizeFrame(float width, float height) override;
  float LineRoom() const override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  void Form_Load();
  void Form_Unload();
  // Makes the line font for the window's dots per inch and fits every line to it.
  void RebuildFont();
  void DpiChanged(const RECT& suggested);
  // Moves the window to an edge in twips; an edge no pixel can hold raises an overflow.
  void Move(float left, float top);
  double TwipsPerPixel() const;
  int Pixels(double twipsFigure) const;
  float Twips(int pixels) const;

  // PanelMouse: dragging, the context menu and the options' double-click.
  void Pressed(HWND control, int button, POINT at) override;
  void Moved(HWND control, int buttons, POINT at) override;
  void LineDoubleClicked() override;

  SettingsStore& settings_;
  MainRequests requests_;
  win32::LineStyle look_;
  PanelLook painted_;
  win32::OwnedFont lineFont_;
  PanelFrame frm{painted_, *this};
  std::array<std::unique_ptr<LineSlot>, kSlotCount> lbl;
  win32::TrayIcon nidTray;
  // The press point of a drag, on the pressed control, in twips.
  float sngDownX = 0;
  float sngDownY = 0;
  std::unique_ptr<platform::DriveSource> drives_;
  panel::DrivePanel panel_;
  bool unloaded_ = false;
};

}  // namespace panel_win32
