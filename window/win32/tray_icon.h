#pragma once
// The notification-area icon of the main window: tip "Spacewarden", uID 1. The
// shell reports the mouse over it with a message of the program's own, whose
// lParam is the mouse message; when Explorer restarts it announces a new
// notification area ("TaskbarCreated"), and the icon is registered again.

#include <windows.h>

#include "window/tray_code.h"

namespace win32 {

class TrayIcon final {
 public:
  // The message the shell sends to the owner for the icon.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Remove(); }

  // Registers the icon for `owner`; a refused registration leaves the program
  // without an icon until the next "TaskbarCreated".
  void Register(HWND owner, HICON icon);
  // Removes the icon; nothing when none was registered.
  void Remove();

  // What a message of the owner means for the icon: the action of a callback
  // message, and for "TaskbarCreated" the icon is registered again.
  tray::Action Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  NOTIFYICONDATAW Record() const;

  HWND owner_ = nullptr;
  HICON icon_ = nullptr;
  bool registered_ = false;
  UINT taskbarCreated_ = 0;
};

}  // namespace win32
