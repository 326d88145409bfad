#pragma once
// frmVer on Windows: the hidden window that carries the context menu (class
// "Spacewarden.frmVer"), which is the About box when it is shown: the icon, the
// title with the version, the copyright line, the home-page link and OK.

#include <windows.h>

#include <functional>

#include "dialogs/win32/context_menu.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"

namespace dialogs_win32 {

// What the menu's commands do outside the menu's own window.
struct MenuCommands final {
  std::function<void(bool marked)> front;  // always on top, with the entry's mark as it was
  std::function<void(bool on)> names;      // drive names switched to `on`
  std::function<void()> options;
  std::function<void()> exit;
};

class frmVer final : public win32::NativeWindow {
 public:
  explicit frmVer(const MenuCommands& commands) : commands_(commands) {}

  // Creates the window hidden and runs its load step. False when the system gave no window.
  bool Load();

  ContextMenu Menu;

  // Pops the menu up at the pointer and carries out the command chosen.
  void PopupMenu();
  // Shows the About box, or brings it up when it is shown.
  void ShowAbout();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Form_Load();
  void lblAdo_Click();

  const MenuCommands& commands_;
  win32::OwnedFont designFont_;
  win32::OwnedFont linkFont_;
  HWND lblTitle = nullptr;
  HWND lblCopy = nullptr;
  HWND lblAdo = nullptr;
};

}  // namespace dialogs_win32
