#pragma once
// The notification-area icon of the main window: uID 1, tip "Spacewarden"
// (with the low drives when there are). The
// shell reports the mouse over it with a message of the program's own, whose
// lParam is the mouse message; when Explorer restarts it announces a new
// notification area ("TaskbarCreated"), and the icon is registered again.

// <shellapi.h> needs the Windows headers before it.
#include "window/win32/windows_api.h"

#include <shellapi.h>

#include <string>

namespace window::win32 {

class TrayIcon final {
 public:
  // The message the shell sends to the owner for the icon.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Remove(); }

  // Registers the icon for `owner`; a refused registration leaves the program
  // without an icon until the next "TaskbarCreated".
  void Register(HWND owner, HICON icon);
  // Removes the icon; a notification area made after this gets none.
  void Remove();
  // The picture and tip the icon shows, now and when registered again; the
  // caller keeps `icon` alive while it is shown. The tip is cut to what the
  // shell takes.
  void SetLook(HICON icon, const wchar_t* tip);

  // Shows `text` in the icon's balloon (a warning, an error when `urgent`),
  // when the icon is registered.
  void ShowBalloon(const wchar_t* text, bool urgent);

  // Whether a callback message's wParam names this icon.
  static bool IsOurs(WPARAM wParam);
  // Whether `message` announces a new notification area.
  bool IsTaskbarCreated(UINT message) const { return message != 0 && message == taskbarCreated_; }
  // Registers the icon in the new notification area, when it was registered before.
  void RegisterAgain();

 private:
  NOTIFYICONDATAW Record() const;

  HWND owner_ = nullptr;
  HICON icon_ = nullptr;
  std::wstring tip_ = L"Spacewarden";
  bool registered_ = false;
  UINT taskbarCreated_ = 0;
};

}  // namespace window::win32
