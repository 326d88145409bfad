#pragma once
// frmMain: the widget's only visible window, a borderless panel without title
// bar or task button whose frame holds one label per drive line.

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

#include "panel/drive_panel.h"
#include "panel/qt/label_slots.h"
#include "platform/drives.h"
#include "window/qt/tray_icon.h"

class SettingsStore;

class frmMain final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSlotCount = 26;

  // The window reads and saves its settings through `settings`. The drive lines
  // show the machine's drives unless another source is given.
  explicit frmMain(SettingsStore& settings,
                   std::unique_ptr<platform::DriveSource> drives = platform::MakeSystemDriveSource());

  // Runs the load sequence, which shows the window. Called once by start-up.
  void Load();

  // The drive panel's refresh (every tick) and relayout (after the options dialog).
  void S_SetDisk(std::int16_t& intForce);
  void S_SetItem();
  // Switches always-on-top the other way from `marked`, the menu entry's check
  // mark, and writes Front at once.
  void S_frmFront(bool marked);
  // Shows the window and brings it above the others, as a left press on the
  // notification-area icon does.
  void BringUp();
  // False once the close sequence's save has failed: the program's exit status.
  bool CloseSaved() const { return closeSaved_; }

  // Position and size of the window in twips, and the screen's twips per pixel.
  double TwipsPerPixel() const;
  float Left() const;
  float Top() const;
  float Width() const;
  float Height() const;
  // Moves the window; an edge beyond any screen coordinate raises an overflow.
  void Move(float left, float top);

  QFrame* frm;
  std::array<QLabel*, kSlotCount> lbl{};
  QTimer Timer1;

 signals:
  // A right press on the frame, a line or the notification-area icon asks for
  // the context menu.
  void menuRequested();
  // A double-click on a line asks for the options dialog.
  void optionsRequested();
  // The always-on-top entry's check mark is to show `on`; the load sequence and
  // every switch say so.
  void frontMarked(bool on);
  // The close sequence has saved the settings: every window is to close.
  void unloadAllRequested();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Unload();
  void ApplyFront(bool on);

  void frm_MouseDown(int button, int shift, float x, float y);
  void frm_MouseMove(int button, int shift, float x, float y);
  void lbl_MouseDown(int index, int button, int shift, float x, float y);
  void lbl_MouseMove(int index, int button, int shift, float x, float y);
  void lbl_DblClick(int index);

  // Dragging: the press point on the pressed control, and the move that follows it.
  void S_SetMousePos(int button, int shift, float x, float y);
  void S_MoveForm(int button, int shift, float x, float y);

  SettingsStore& settings_;
  float sngDownX = 0;
  float sngDownY = 0;
  // Where the pointer was on the desktop at the last mouse event on the panel.
  QPoint pointer_;
  // The notification-area icon, from the last load step to the first close step.
  TrayIcon nidTray{this};

  // The drive lines: where the drives come from, the labels they are written
  // into, and the refresh and relayout over both.
  std::unique_ptr<platform::DriveSource> drives_;
  LabelSlots slots_{*this};
  panel::DrivePanel panel_;

  bool loaded_ = false;
  bool unloaded_ = false;
  bool closeSaved_ = true;
};
