#include "dialogs/win32/context_menu.h"

#include "platform/win32/wide_text.h"

namespace dialogs::win32 {

ContextMenu::ContextMenu() : menu_(::CreatePopupMenu()) {
  using dialogs::MenuCommand;
  for (const dialogs::MenuItemDesign& entry : dialogs::kMenuItems) {
    // A Windows menu cannot hide an entry: one that is never shown is left out.
    if (!entry.visible) continue;
    if (entry.command == MenuCommand::None) {
      ::AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    } else {
      ::AppendMenuW(menu_, MF_STRING, static_cast<UINT_PTR>(entry.command), platform::Wide(entry.caption));
    }
  }
}

ContextMenu::~ContextMenu() { ::DestroyMenu(menu_); }

void ContextMenu::MarkFront(bool on) {
  ::CheckMenuItem(menu_, static_cast<UINT>(dialogs::MenuCommand::Front),
                  MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

dialogs::MenuCommand ContextMenu::Popup(HWND owner, POINT at) const {
  // The menu closes when the user clicks elsewhere only if its owner is the
  // foreground window; the empty message afterwards lets it go at once.
  ::SetForegroundWindow(owner);
  const BOOL chosen = ::TrackPopupMenuEx(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, at.x,
                                         at.y, owner, nullptr);
  ::PostMessageW(owner, WM_NULL, 0, 0);
  return static_cast<dialogs::MenuCommand>(chosen);
}

}  // namespace dialogs::win32
