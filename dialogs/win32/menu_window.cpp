/*
 * Makes and loads the menu window on first use; Close asks only for a loaded one, so closing never
 * creates a window.
 */
#include "dialogs/win32/menu_window.h"

#include <memory>

namespace dialogs_win32 {

frmVer& MenuWindow::Instance() {
  return window_.Load([this] {
    auto window = std::make_unique<frmVer>(commands_);
    window->Load();
    return window;
  });
}

void MenuWindow::MarkDriveNamesAtStart(std::uint8_t nameCheck) {
  if (nameCheck == 1) Instance().Menu.MarkNames(true);
}

void MenuWindow::Close() {
  if (frmVer* window = window_.Loaded()) ::DestroyWindow(window->Handle());
}

}  // namespace dialogs_win32
