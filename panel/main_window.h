#pragma once
// The main window's sequences, written once for every front end: the load and
// close sequences, the refresh and relayout of the drive lines, the z-order,
// dragging, the notification-area icon's messages and the mouse handlers of the
// frame `frm` and the lines `lbl`. The front end's window `frmMain` only draws,
// reads input and forwards it here; what it must do for the sequences is
// MainWindowView.

#include <cstdint>
#include <functional>
#include <optional>

#include "drives/drives.h"
#include "panel/drive_panel.h"
#include "panel/line_look.h"
#include "panel/low_space_warnings.h"
#include "panel/menu_place.h"
#include "panel/tray_state.h"
#include "settings/settings_store.h"
#include "window/drag.h"

namespace panel {

// The z-order requests: into the topmost group; to the bottom (which takes the
// window out of the topmost group); to the top of the ordinary windows.
enum class ZOrder { Topmost, Bottom, Top };

// What a front end's `frmMain` does for the sequences. All places and sizes are
// twips of the desktop.
// Its notifications (NoticeView::ShowNotice) are the low-space warnings'.
class MainWindowView : public NoticeView {
 public:
  virtual ~MainWindowView() = default;
  // The line slots lbl(0..25), the window's and the frame's size, as the layout
  // of the drive lines uses them.
  virtual SlotView& Slots() = 0;
  // The window's Left, Top, Width and Height.
  virtual window::drag::Rect Bounds() const = 0;
  // Whether the window sets and reads its own position. Not so on a Wayland
  // session, where the compositor places every window: the load then applies no
  // stored position, and the close saves none.
  virtual bool KnowsPosition() const { return true; }
  // Whether the window stands where Move last put it. Not so where the window
  // system places a window on its own and ignores the position it was given
  // (weston's X11 window manager under XWayland).
  virtual bool StandsWherePut() const { return true; }
  // Where the window does not know its position: hands the drag of the pressed
  // left button to the compositor's own move of the window.
  virtual void StartSystemMove() {}
  // Moves the window's top-left corner. Raises an rt::Error (Overflow) when the
  // toolkit cannot place a window there; the load sequence then skips the step.
  virtual void Move(float left, float top) = 0;
  // Shows the window non-modally, without a taskbar button.
  virtual void Show() = 0;
  // Shows the window, raises it above the others and activates it.
  virtual void BringUp() = 0;
  // Hides the window (the close sequence, before it saves).
  virtual void Hide() = 0;
  // Closes the window: the front end calls MainWindow::Form_Unload once, whatever
  // closes it. Nothing happens when the window is closing already.
  virtual void Close() = 0;
  virtual void SetZOrder(ZOrder order) = 0;
  // Every line slot lbl(0..25): caption empty and hidden.
  virtual void ResetLines() = 0;
  // Every line slot: the font (name, points, bold, italic) and colours of `look`;
  // each slot fits its size to its caption again. A name or size the toolkit
  // refuses keeps the slot's previous one.
  virtual void ApplyLook(const LineLook& look) = 0;
  // The look lbl(0) carries now, as the toolkit holds it.
  virtual LineLook FirstLineLook() const = 0;
  // The background of the frame `frm` (0x00BBGGRR).
  virtual void SetFrameBackColor(std::uint32_t bgr) = 0;
  // The available area of the screen (on Windows the work area of the monitor)
  // under the pointer, or of the nearest one; empty without screens.
  virtual std::optional<window::drag::Rect> AreaUnderPointer() const = 0;
  // Moves the window by the least distance wholly onto the available area (the
  // screen less the panels and docks; on Windows the monitor's work area) of the
  // nearest screen when no such area holds it wholly (window/placement.h); one
  // that an area holds stays.
  virtual void KeepOnNearestScreen() = 0;
  // The notification-area icon with the tip "Spacewarden"; its messages go to
  // MainWindow::TrayMessage.
  virtual void AddTrayIcon() = 0;
  virtual void RemoveTrayIcon() = 0;
  // The icon's badge for the worst level among the drives (none for normal) and
  // its tip; kept for an icon added later. Called only with a change.
  virtual void ShowTrayState(const TrayState& state) = 0;
  // Asks `question` with Yes and No (No the default); true on Yes.
  virtual bool Confirm(const rt::Text& question) = 0;
  // Starts Timer1, whose ticks the drives' reader paces: returns the function
  // that, called from any thread, has the front end call MainWindow::Timer1_Timer
  // on the window thread. It is called until the close sequence begins.
  virtual std::function<void()> StartTimer() = 0;
};

// What the main window asks of the rest of the program.
class MainWindowRequests {
 public:
  virtual ~MainWindowRequests() = default;
  // Opens the context menu at `place`, owned by the main window; returns once
  // it is dismissed.
  virtual void OpenMenu(MenuPlace place) = 0;
  // Shows the options dialog, or brings it up when it is open.
  virtual void OpenOptions() = 0;
  // The always-on-top entry's check mark is to show `on`.
  virtual void MarkFront(bool on) = 0;
  // Opens the usage view of `drive` (its letter or mount point), or brings it up.
  virtual void OpenUsage(const rt::Text& /*drive*/) {}
  // Opens the week's graph of `drive` (as OpenUsage takes it), or brings it up.
  virtual void OpenGraph(const rt::Text& /*drive*/) {}
  // Closes every window of the program.
  virtual void S_UnloadAll() = 0;
  // The close sequence could not save the settings: the program is to end
  // with a failure status.
  virtual void CloseSaveFailed() = 0;
};

// The virtual-key codes of the keys the panel answers.
inline constexpr int kKeyApps = 0x5D;
inline constexpr int kKeyF10 = 0x79;

// The sequences of `frmMain`. Mouse positions are twips relative to the control
// that reports the event; button state: 1 left, 2 right, 4 middle.
class MainWindow final {
 public:
  // With `warnings` (outliving the window), the lines show the low-space
  // levels and forecasts and the window sends their notifications.
  MainWindow(settings::SettingsStore& settings, drives::DriveSource& drives, MainWindowRequests& program,
             LowSpaceWarnings* warnings = nullptr);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  // The load sequence over the front end's window, which stays bound to this
  // object from now on. Runs once; a second call does nothing.
  void Form_Load(MainWindowView& view);
  // The close sequence: icon removed, window hidden, position, font and
  // colours saved (a failure is reported on stderr and ends the program with a
  // failure status), every window closed. Runs once; later calls do nothing.
  void Form_Unload();
  bool Loaded() const { return view_ != nullptr; }
  // Closes the window (S_UnloadAll): the close sequence has run when this returns.
  void Unload();

  // Timer1's tick, when the drives have something new, when the trash has
  // answered, and at least once a minute: the refresh with 0.
  void Timer1_Timer();
  // The desktop's screens changed (one added or removed, a resolution, dots per
  // inch or available area changed): the lines are laid out again for the room
  // they have now, and the window is brought wholly onto the available area of
  // the nearest screen by the least move, as at the load.
  void ScreensChanged();
  // The system told of a drive that came or went: the drives' next round
  // lists them again.
  void DrivesChanged();
  // The drive lines' refresh and relayout (no effect before the load).
  void S_SetDisk(std::int16_t intForce);
  void S_SetItem();
  // The drives of the last refresh (the options dialog lists them); none before it.
  const std::vector<drives::Drive>& Drives() const;
  // The drive the context menu was opened for: the line under the pointer, the
  // first line when opened from the frame, the tray or the keyboard; null
  // without a readable drive.
  const drives::Drive* MenuDrive() const;
  // A notification's "examine" action: the drive's usage view.
  void ExamineDrive(const rt::Text& drive);
  // A click on the drive's notice itself: the drive's week on a graph when the
  // notice told when it is full, else its usage view.
  void NoticeClicked(const rt::Text& drive);

  // Switches always-on-top the other way from `marked`, the entry's check
  // mark, and saves Front at once (a failed save is shown in a message box).
  void S_frmFront(bool marked);
  // The drive-names command: NameCheck takes `on` and is saved at once (a failed
  // save is shown in a message box), and the lines are laid out at once.
  void SwitchNames(bool on);
  // A notification's "stop warning" action: `drive` joins `Quiet` (saved at
  // once; a failed save is shown in a message box) and its line turns normal.
  void QuietDrive(const rt::Text& drive);
  // A notification's "明日まで通知しない" action: nothing more is sent about
  // `drive` for a day (LowSpaceWarnings::Snooze).
  void SnoozeDrive(const rt::Text& drive);
  // A notification's "ごみ箱を空にする" action: after the user's yes to a question
  // naming the drive and the size, the drive's trash is emptied; nothing without it.
  void EmptyTrashOf(const rt::Text& drive);
  // Shows the window and brings it up: a left press on the icon, a second start.
  void BringUp();
  // A message of the notification-area icon (the shell's mouse message code).
  void TrayMessage(std::int32_t code);

  // The options dialog's OK: every line and the frame take `look`.
  void ApplyLook(const LineLook& look);
  // The look the first line carries now (the options dialog starts from it and
  // records it); before the load, none.
  LineLook Look() const;

  void frm_MouseDown(int button, int shift, float x, float y);
  void frm_MouseMove(int button, int shift, float x, float y);
  void lbl_MouseDown(int index, int button, int shift, float x, float y);
  void lbl_MouseMove(int index, int button, int shift, float x, float y);
  void lbl_DblClick(int index);
  // A double-click on the frame: in the gap below a line it is that line's.
  void frm_DblClick(float x, float y);
  // A key pressed while the panel has the focus, as a Windows virtual-key code:
  // the Menu key, or F10 with Shift alone, opens the context menu.
  void frm_KeyDown(int keyCode, int shift);

 private:
  void ApplyFront(bool on);
  // Neither the drives nor the trash tick the window any more.
  void StopTicks();
  void KeepOnAvailableArea();
  void S_SetMousePos(int button, int shift, float x, float y);
  void S_MoveForm(int button, int shift, float x, float y);
  // Tells the view a change of the tray icon's badge or tip.
  void UpdateTray();
  std::optional<settings::WindowPlace> PlaceToSave() const;
  void OpenMenuFor(int line, MenuPlace place);

  settings::SettingsStore& settings_;
  drives::DriveSource& drives_;
  MainWindowRequests& program_;
  LowSpaceWarnings* warnings_;
  MainWindowView* view_ = nullptr;
  std::optional<DrivePanel> panel_;
  // What the tray icon shows, and the buffer of the next one.
  TrayState trayShown_;
  TrayState trayNext_;
  float sngDownX = 0;
  float sngDownY = 0;
  // The line the context menu was last opened for (the first for the frame, the tray, the keys).
  int menuLine_ = 0;
  bool unloaded_ = false;
  // Whether the settings file held a position at the load.
  bool positionStored_ = false;
};

}  // namespace panel
