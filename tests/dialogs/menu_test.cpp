/*
 * Checks the menu's logic without a toolkit. A click or a chosen table entry goes through the
 * core, which calls one of the commands; the recording commands keep each call as a short text,
 * with the state it was given. Check marks go the other way, from the core to the fake view. The
 * tests compare these two records, once per click method, once along the whole design table, and
 * once for who may change which mark.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "dialogs/menu.h"

namespace {

using Calls = std::vector<std::string>;
using dialogs::MenuEntry;

class RecordingCommands final : public dialogs::MenuCommands {
 public:
  // The argument is the mark as it stood at the click, so the text tells it apart from a request
  // for a new state, which is what NamesSwitched gets.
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
  // Anything but menName lands in front, which is enough while two entries carry marks.
  void SetChecked(MenuEntry entry, bool on) override { (entry == MenuEntry::menName ? names : front) = on; }
  void PopUp(panel::MenuPlace place) override { places.push_back(place); }
  // Both marks start set, so that a clear mark after Form_Load shows that the load wrote it, not
  // that nobody touched it.
  bool names = true;
  bool front = true;
  std::vector<panel::MenuPlace> places;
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

// A pointer to the click method lets one test body serve the six entries.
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

// The design's table in display order, each entry as the user sees it and what
// choosing it does; the separator does nothing, and neither does a dismissed
// menu (no command).
TEST(MenuItems, TheTableInDisplayOrderAndWhatEachEntryDoes) {
  const struct {
    std::u16string caption;
    bool visible;
    bool checkable;
    Calls calls;
  } rows[] = {
      {u"名称表示", false, true, {"Names(on)"}},
      {u"最前面表示(&Z)", true, true, {"Front(clear)"}},
      {u"-", true, false, {}},
      {u"使用状況(&U)...", true, false, {"Usage"}},
      {u"バージョン情報(&A)...", true, false, {"About"}},
      {u"オプション(&O)", true, false, {"Options"}},
      {u"終了(&X)", true, false, {"Exit"}},
  };
  // The sizes must agree before the loop, as it indexes both tables with one counter.
  ASSERT_EQ(dialogs::kMenuItems.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const dialogs::MenuItemDesign& item = dialogs::kMenuItems[i];
    EXPECT_EQ(item.caption, rows[i].caption) << i;
    EXPECT_EQ(item.visible, rows[i].visible) << i;
    EXPECT_EQ(item.checkable, rows[i].checkable) << i;
    RecordingCommands commands;
    // A new menu for each row starts with clear marks, which is why the names entry gives
    // "Names(on)" and the front entry "Front(clear)". No view is loaded here, so Choose has to
    // work without one.
    dialogs::Menu menu{commands};
    menu.Choose(item.command);
    EXPECT_EQ(commands.calls, rows[i].calls) << i;
  }
  RecordingCommands commands;
  dialogs::Menu{commands}.Choose(dialogs::MenuCommand::None);
  EXPECT_TRUE(commands.calls.empty());
}

// Two clicks on the names entry give on and then off, as the core flips that mark itself. The
// front entry passes its mark on and leaves it set; a flip here would run ahead of the switch that
// decides it.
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

TEST_F(MenuTest, PopUpOpensTheViewWhereItIsAskedFor) {
  menu.PopUp(panel::MenuPlace::AtPanel);
  menu.PopUp(panel::MenuPlace::AtPointer);
  EXPECT_EQ(view.places, (std::vector{panel::MenuPlace::AtPanel, panel::MenuPlace::AtPointer}));
}

}  // namespace
