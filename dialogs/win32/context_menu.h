#pragma once
// The context menu as a Windows pop-up menu: the shown entries of the table,
// the always-on-top check mark, and the command chosen. The drive-names entry
// is never shown, so its mark is the menu sequence's alone.

#include "dialogs/menu_entries.h"
#include "window/win32/windows_api.h"

namespace dialogs::win32 {

class ContextMenu final {
 public:
  ContextMenu();
  ~ContextMenu();
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  void MarkFront(bool on);
  HMENU Handle() const { return menu_; }

  // Pops the menu up at `at` (desktop pixels) for `owner`, the window whose
  // menu it is, and returns the command chosen (None when dismissed). Modal: it
  // returns once the menu is gone.
  dialogs::MenuCommand Popup(HWND owner, POINT at) const;

 private:
  HMENU menu_;
};

}  // namespace dialogs::win32
