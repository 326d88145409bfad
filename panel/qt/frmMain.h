#pragma once
// frmMain: the widget's only visible window, a borderless panel without title
// bar or task button whose frame holds one drive line per slot. It draws,
// reads the mouse, Timer1's ticks and the notification-area icon, and forwards them
// to its core (panel/main_window.h), whose sequences it carries out as the
// core's view.

#include <QFrame>
#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>

#include "panel/main_window.h"
#include "panel/qt/drive_line.h"
#include "panel/qt/label_slots.h"
#include "platform/qt/desktop_notifications.h"
#include "window/kept_position.h"
#include "window/qt/screen_changes.h"
#include "window/qt/tray_icon.h"

namespace panel::qt {

class frmMain final : public QWidget, public panel::MainWindowView {
  Q_OBJECT

 public:
  static constexpr int kSlotCount = panel::kSlotCount;

  // The window forwards its input to `core`, which outlives it.
  explicit frmMain(panel::MainWindow& core);
  ~frmMain() override;

  // Runs the core's load sequence over this window. Called once by start-up.
  void Load();
  panel::MainWindow& Core() { return core_; }

  // The screen's twips per pixel.
  double TwipsPerPixel() const;

  // The core's view.
  panel::SlotView& Slots() override { return slots_; }
  window::drag::Rect Bounds() const override;
  bool KnowsPosition() const override;
  bool StandsWherePut() const override;
  void StartSystemMove() override;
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
  // Through the desktop's notification service, or the tray icon's message
  // when there is none.
  void ShowNotice(const panel::Notice& notice) override;
  void UpdateShownNotice(const panel::Notice& notice) override;
  bool Confirm(const rt::Text& question) override;

  QFrame* frm;
  std::array<DriveLine*, kSlotCount> lbl{};

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void KeepPixelPlace();
  class Timer1Ticks;

  panel::MainWindow& core_;
  // Where Timer1's ticks are posted from the drives' reader.
  const std::shared_ptr<Timer1Ticks> timer1_;
  // Where the pointer was on the desktop at the last mouse event on the panel.
  QPoint pointer_;
  // The notification-area icon, from the last load step to the first close step.
  window::qt::TrayIcon nidTray{this};
  LabelSlots slots_;
  platform::qt::DesktopNotifications notifications_{this};
  // The twips of the last Move, which stand for the position while it holds.
  window::twips::KeptPosition kept_;
  window::qt::ScreenChanges screens_{*this, [this] { core_.ScreensChanged(); }};
  bool shown_ = false;
};

}  // namespace panel::qt
