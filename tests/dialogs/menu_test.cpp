#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/menu.h"

namespace {

using Calls = std::vector<std::string>;
using dialogs::MenuEntry;

class RecordingCommands final : public dialogs::MenuCommands {
 public:
  void FrontChosen(bool marked) override { calls.push_back(marked ? "Front(marked)" : "Front(clear)"); }
  void NamesSwitched(bool on) override { calls.push_back(on ? "Names(on)" : "Names(off)"); }
  void UsageChosen() override { calls.push_back("Usage"); }
  void AboutChosen() override { calls.push_back("About"); }
  void OptionsChosen() override { calls.push_back("Options"); }
  void ExitChosen() override { calls.push_back("Exit"); }
  Calls calls;
};

class FakeMenu final : public dialogs::MenuView {
 public:
  void SetChecked(MenuEntry entry, bool on) override { (entry == MenuEntry::menName ? names : front) = on; }
  void PopUp() override { ++popUps; }
  bool names = true;
  bool front = true;
  int popUps = 0;
};

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() { menu.Form_Load(view); }
  RecordingCommands commands;
  FakeMenu view;
  dialogs::Menu menu{commands};
};

TEST_F(MenuTest, ANewMenuStartsWithBothMarksClear) {
  EXPECT_FALSE(view.names);
  EXPECT_FALSE(view.front);
  EXPECT_FALSE(menu.Checked(MenuEntry::menName));
}

struct CommandCase {
  void (dialogs::Menu::*click)();
  Calls calls;
};

class Commands : public MenuTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, EachEntryGivesItsCommand) {
  (menu.*GetParam().click)();
  EXPECT_EQ(commands.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, Commands,
                         ::testing::Values(CommandCase{&dialogs::Menu::menFront_Click, {"Front(clear)"}},
                                           CommandCase{&dialogs::Menu::menName_Click, {"Names(on)"}},
                                           CommandCase{&dialogs::Menu::menUsage_Click, {"Usage"}},
                                           CommandCase{&dialogs::Menu::menVer_Click, {"About"}},
                                           CommandCase{&dialogs::Menu::menOption_Click, {"Options"}},
                                           CommandCase{&dialogs::Menu::menEnd_Click, {"Exit"}}));

TEST_F(MenuTest, TheNamesEntryFlipsItsOwnMarkTheFrontEntryLeavesItsMarkToTheSwitch) {
  menu.menName_Click();
  menu.menName_Click();
  EXPECT_EQ(commands.calls, (Calls{"Names(on)", "Names(off)"}));
  EXPECT_FALSE(view.names);

  menu.SetChecked(MenuEntry::menFront, true);
  menu.menFront_Click();
  EXPECT_EQ(commands.calls.back(), "Front(marked)");
  EXPECT_TRUE(view.front) << "the switch sets the mark, not the entry";
}

TEST_F(MenuTest, PopUpOpensTheView) {
  menu.PopUp();
  EXPECT_EQ(view.popUps, 1);
}

}  // namespace
