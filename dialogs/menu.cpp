/*
 * Holds the two check marks and turns each chosen entry into a call on MenuCommands. Choose picks
 * the entry's handler; the names handler flips its own mark first, while the others only pass the
 * choice on. SetChecked keeps the stored mark and the bound view's mark in step.
 */
#include "dialogs/menu.h"

namespace dialogs {

void Menu::Form_Load(MenuView& view) {
  // Bound before the marks are cleared, so that SetChecked reaches the new view too.
  view_ = &view;
  SetChecked(MenuEntry::menName, false);
  SetChecked(MenuEntry::menFront, false);
}

void Menu::PopUp(panel::MenuPlace place) {
  if (view_ != nullptr) view_->PopUp(place);
}

bool Menu::Checked(MenuEntry entry) const { return entry == MenuEntry::menName ? menName_ : menFront_; }

void Menu::SetChecked(MenuEntry entry, bool on) {
  (entry == MenuEntry::menName ? menName_ : menFront_) = on;
  // Without a view the mark is still stored, and Checked returns it.
  if (view_ != nullptr) view_->SetChecked(entry, on);
}

void Menu::Choose(MenuCommand command) {
  switch (command) {
    case MenuCommand::Names:
      return menName_Click();
    case MenuCommand::Front:
      return menFront_Click();
    case MenuCommand::Usage:
      return menUsage_Click();
    case MenuCommand::About:
      return menVer_Click();
    case MenuCommand::Options:
      return menOption_Click();
    case MenuCommand::Exit:
      return menEnd_Click();
    case MenuCommand::None:
      return;
  }
}

void Menu::menName_Click() {
  const bool on = !menName_;
  // Set before the command runs, so Checked already gives the new state inside NamesSwitched: a
  // clear mark becomes true, then NamesSwitched(true) follows.
  SetChecked(MenuEntry::menName, on);
  commands_.NamesSwitched(on);
}

// The switch decides by the mark which way to go; the program sets the mark.
void Menu::menFront_Click() { commands_.FrontChosen(menFront_); }

void Menu::menUsage_Click() { commands_.UsageChosen(); }

void Menu::menVer_Click() { commands_.AboutChosen(); }

void Menu::menOption_Click() { commands_.OptionsChosen(); }

void Menu::menEnd_Click() { commands_.ExitChosen(); }

}  // namespace dialogs
