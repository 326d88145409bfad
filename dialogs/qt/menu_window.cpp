#include "dialogs/qt/menu_window.h"

#include <QAction>

#include "dialogs/qt/context_menu.h"

frmVer& MenuWindow::Instance() {
  return window_.Load([this] {
    auto window = std::make_unique<frmVer>(owner_);
    const ContextMenu* menu = window->Menu;
    connect(menu, &ContextMenu::frontChosen, this, &MenuWindow::frontChosen);
    connect(menu, &ContextMenu::namesSwitched, this, &MenuWindow::namesSwitched);
    connect(menu, &ContextMenu::optionsChosen, this, &MenuWindow::optionsChosen);
    connect(menu, &ContextMenu::exitChosen, this, &MenuWindow::exitChosen);
    return window;
  });
}

void MenuWindow::MarkDriveNamesAtStart(std::uint8_t nameCheck) {
  if (nameCheck == 1) Instance().Menu->menName->setChecked(true);
}

void MenuWindow::Close() {
  if (frmVer* window = window_.Loaded()) window->close();
}
