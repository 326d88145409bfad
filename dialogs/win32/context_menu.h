#pragma once
// The context menu as a Windows pop-up menu: the shown entries of the table,
// the check marks of always-on-top and drive names, and the command chosen.

#include <windows.h>

#include "dialogs/win32/menu_entries.h"

namespace dialogs_win32 {

class ContextMenu final {
 public:
  ContextMenu();
  ~ContextMenu();
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  void MarkFront(bool on);
  void MarkNames(bool on);
  bool FrontMarked() const { return front_; }
  bool NamesMarked() const { return names_; }

  // Pops the menu up at `at` (desktop pixels) for `owner`, the window whose
  // menu it is, and returns the command chosen (None when dismissed). Modal: it
  // returns once the menu is gone.
  MenuCommand Popup(HWND owner, POINT at) const;

 private:
  HMENU menu_;
  bool front_ = false;
  bool names_ = false;
};

}  // namespace dialogs_win32
