#pragma once
// The context menu's sequences: its commands and the two check marks that are
// the live state of always-on-top (menFront) and drive names (menName), for
// every front end over MenuView. The menu is carried by the hidden window
// frmVer, which is the About box when shown: MenuWindowView is both.

#include "dialogs/about.h"
#include "dialogs/menu_entries.h"
#include "panel/menu_place.h"

namespace dialogs {

// The entries that carry a check mark.
enum class MenuEntry { menName, menFront };

// What a front end's menu does for the sequences. The entries are those of
// kMenuItems (dialogs/menu_entries.h), in its order; a choice is forwarded to
// Menu::Choose with the entry's command; the front end does not flip a check
// mark itself.
class MenuView {
 public:
  virtual ~MenuView() = default;
  virtual void SetChecked(MenuEntry entry, bool on) = 0;
  // Opens the menu at `place` (the pointer, or the main window's top left
  // corner), owned by the main window; returns once it is dismissed (the chosen
  // entry's handler may have run by then).
  virtual void PopUp(panel::MenuPlace place) = 0;
};

// frmVer: the menu and the About box in one window. Close destroys it; the
// front end then tells the program (app::Program::MenuWindowUnloaded), and so
// it must when the user closes the box with its title-bar button.
class MenuWindowView : public MenuView, public AboutView {
 public:
  virtual void Close() = 0;
};

// What the commands do; the program carries them out.
class MenuCommands {
 public:
  virtual ~MenuCommands() = default;
  // Always on top was chosen; `marked` is the entry's mark before the choice.
  virtual void FrontChosen(bool marked) = 0;
  // Drive names were switched to `on` (the mark's new state).
  virtual void NamesSwitched(bool on) = 0;
  // The usage view of the drive the menu was opened for.
  virtual void UsageChosen() = 0;
  virtual void AboutChosen() = 0;
  virtual void OptionsChosen() = 0;
  virtual void ExitChosen() = 0;
};

class Menu final {
 public:
  explicit Menu(MenuCommands& commands) : commands_(commands) {}

  // The menu of a newly loaded frmVer: both marks clear. It stays bound to
  // `view` from now on.
  void Form_Load(MenuView& view);

  void PopUp(panel::MenuPlace place);

  // The handler of the entry of `command`; None (the menu dismissed) does nothing.
  void Choose(MenuCommand command);

  void menName_Click();
  void menFront_Click();
  void menUsage_Click();
  void menVer_Click();
  void menOption_Click();
  void menEnd_Click();

  bool Checked(MenuEntry entry) const;
  void SetChecked(MenuEntry entry, bool on);

 private:
  MenuCommands& commands_;
  MenuView* view_ = nullptr;
  bool menName_ = false;
  bool menFront_ = false;
};

}  // namespace dialogs
