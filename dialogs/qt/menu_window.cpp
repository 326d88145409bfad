/*
 * Loads the menu's window on demand and relays its menu's signals as this object's own, so
 * listeners need not reconnect when the window is replaced. Marks wait in startMarks_ until the
 * first load; later ones go straight to the entries.
 */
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
    if (startMarks_) {
      menu->menName->setChecked(startMarks_->names);
      menu->menFront->setChecked(startMarks_->front);
      // Emptied so that a later window does not take these marks again.
      startMarks_.reset();
    }
    return window;
  });
}

// Any value but 1 leaves the mark as it is.
void MenuWindow::MarkDriveNamesAtStart(std::uint8_t nameCheck) {
  if (nameCheck != 1) return;
  if (startMarks_) {
    startMarks_->names = true;
  } else {
    Instance().Menu->menName->setChecked(true);
  }
}

void MenuWindow::MarkFront(bool on) {
  if (startMarks_) {
    startMarks_->front = on;
  } else {
    Instance().Menu->menFront->setChecked(on);
  }
}

void MenuWindow::Close() {
  if (frmVer* window = window_.Loaded()) window->close();
}
