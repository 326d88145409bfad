#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "drives/drives.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/loaded_settings.h"
#include "tests/support/table_drives.h"

namespace {

using Calls = std::vector<std::string>;
using dialogs::MenuEntry;

// The front end's windows as the program makes them; every call lands in one log.
class FakeFrontEnd final : public app::ProgramView {
 public:
  class MenuWindow final : public dialogs::MenuWindowView {
   public:
    MenuWindow(FakeFrontEnd& owner, dialogs::Menu& forwardsTo) : front_(owner), menu(forwardsTo) {}
    void SetChecked(MenuEntry entry, bool on) override { (entry == MenuEntry::menName ? names : front) = on; }
    void PopUp(panel::MenuPlace place) override {
      front_.calls.push_back(place == panel::MenuPlace::AtPanel ? "PopUp(at panel)" : "PopUp(at pointer)");
    }
    void SetTitle(const rt::Text& text) override { title = text; }
    void SetCopyright(const rt::Text&) override {}
    void SetAddress(const rt::Text&) override {}
    rt::Text Address() const override { return {}; }
    bool OpenAddress(const rt::Text&) override { return true; }
    void ShowBox() override { front_.calls.push_back("ShowBox"); }
    void HideBox() override {}
    void Close() override {
      front_.calls.push_back("CloseMenuWindow");
      front_.program->MenuWindowUnloaded();
    }

    FakeFrontEnd& front_;
    dialogs::Menu& menu;
    rt::Text title;
    bool names = false;
    bool front = false;
  };

  class Options final : public dialogs::OptionsView {
   public:
    explicit Options(FakeFrontEnd& owner) : front_(owner) {}
    void SetColourSample(int, std::uint32_t) override {}
    void SetFontSample(const dialogs::FontSample&) override {}
    // An empty answer stands for a chooser the user cancelled, so no test with this fake changes a
    // colour or the font.
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<dialogs::FontSample> ChooseFont(const dialogs::FontSample&) override { return std::nullopt; }
    void ShowDrives(const std::vector<rt::Text>&) override {}
    void ShowDriveRow(int, const rt::Text&, bool) override {}
    void ShowSwitches(const dialogs::DriveSwitches& shown) override { switches = shown; }
    // Gives back what was last shown, as if the user had edited nothing, so OK works with the
    // switches the program put in.
    dialogs::DriveSwitches EditedSwitches() const override { return switches; }
    void Show() override { front_.calls.push_back("ShowOptions"); }
    void Close() override {
      front_.calls.push_back("CloseOptions");
      front_.program->OptionsUnloaded();
    }
    FakeFrontEnd& front_;
    dialogs::DriveSwitches switches;
  };

  class Usage final : public usage::UsageView {
   public:
    explicit Usage(FakeFrontEnd& owner) : front_(owner) {}
    void SetTitle(const rt::Text& text) override { title = text; }
    void ShowPath(const std::vector<rt::Text>&) override {}
    void ShowEntries(const std::vector<usage::EntryRow>&, int) override {}
    void ShowMap(const std::vector<usage::MapTile>&, int) override {}
    void ShowProgress(int, const rt::Text&) override {}
    void HideProgress() override {}
    void EnableActions(bool, bool, bool) override {}
    bool Confirm(const rt::Text&) override { return false; }
    void ShowError(const rt::Text&) override {}
    std::function<void()> Waker() override {
      return [] {};
    }
    void Show() override { front_.calls.push_back("ShowUsage"); }
    void Close() override {
      front_.calls.push_back("CloseUsage");
      front_.program->UsageUnloaded();
    }
    FakeFrontEnd& front_;
    rt::Text title;
  };

  dialogs::MenuWindowView& MakeMenuWindow(dialogs::Menu& menu, dialogs::About&) override {
    calls.push_back("MakeMenuWindow");
    menuWindows.push_back(std::make_unique<MenuWindow>(*this, menu));
    return *menuWindows.back();
  }
  dialogs::OptionsView& MakeOptions(dialogs::Options&) override {
    calls.push_back("MakeOptions");
    options.push_back(std::make_unique<Options>(*this));
    return *options.back();
  }
  usage::UsageView& MakeUsage(usage::UsageWindow&) override {
    calls.push_back("MakeUsage");
    usages.push_back(std::make_unique<Usage>(*this));
    return *usages.back();
  }
  void Quit(int status) override { calls.push_back("Quit(" + std::to_string(status) + ")"); }

  MenuWindow& LastMenuWindow() { return *menuWindows.back(); }

  app::Program* program = nullptr;
  std::vector<std::unique_ptr<MenuWindow>> menuWindows;
  std::vector<std::unique_ptr<Options>> options;
  std::vector<std::unique_ptr<Usage>> usages;
  Calls calls;
};

class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(const std::string& lines = "") : settings(lines) {
    front.program = &program;
    // The front end runs the close sequence on every close of its window.
    mainView.onClose = [this] { program.Main().Form_Unload(); };
  }

  void Start() { program.Start(mainView); }

  test::LoadedSettings settings;
  test::TableDriveSource drives{{{u"C", true, 1e9, 2e9}}};
  FakeFrontEnd front;
  test::FakeMainWindow mainView;
  // Declared last because its constructor takes settings, drives and front: members are built in
  // order of declaration and destroyed in reverse, so those three exist before the program and
  // outlive it.
  app::Program program{settings.store, drives, front};
};

struct StartCase {
  const char* lines;
  bool names;
  bool front;
};

class StartMarks : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartMarks, TheFirstMenuWindowTakesStartUpsMarksAndIsMadeOnlyWhenTheMenuIsNeeded) {
  test::LoadedSettings settings(GetParam().lines);
  test::TableDriveSource drives;
  FakeFrontEnd front;
  test::FakeMainWindow mainView;
  app::Program program(settings.store, drives, front);
  front.program = &program;
  program.Start(mainView);
  EXPECT_TRUE(front.menuWindows.empty());

  program.Main().TrayMessage(516);  // the shell's right press
  ASSERT_EQ(front.menuWindows.size(), 1u);
  EXPECT_EQ(front.LastMenuWindow().names, GetParam().names);
  EXPECT_EQ(front.LastMenuWindow().front, GetParam().front);
  EXPECT_EQ(front.LastMenuWindow().title, u"Spacewarden ver1.1");
  EXPECT_EQ(front.calls, (Calls{"MakeMenuWindow", "PopUp(at pointer)"}));
}

// With Front=2 the mark stays clear, so a value other than zero is not enough to switch it on; 1
// does.
INSTANTIATE_TEST_SUITE_P(Cases, StartMarks,
                         ::testing::Values(StartCase{"", false, false}, StartCase{"NameCheck=1\r\n", true, false},
                                           StartCase{"Front=1\r\n", false, true},
                                           StartCase{"Front=2\r\nNameCheck=1\r\n", true, false}));

TEST_F(ProgramTest, AMenuWindowMadeAfterItsPredecessorClosedStartsWithBothMarksClear) {
  // Set before Start, so that start-up finds always-on-top switched on and the first menu window
  // gets its mark.
  settings.store.SwitchFront(true);
  Start();
  dialogs::Menu& first = program.Menu();
  EXPECT_TRUE(first.Checked(MenuEntry::menFront));
  // From here on, first belongs to a closed window, and the next Menu() call makes a new one.
  front.LastMenuWindow().Close();
  dialogs::Menu& second = program.Menu();
  EXPECT_EQ(front.menuWindows.size(), 2u);
  EXPECT_FALSE(second.Checked(MenuEntry::menFront));
  EXPECT_EQ(front.LastMenuWindow().title, u"Spacewarden ver1.1") << "its load step ran again";

  // Chosen in that state, always-on-top switches on whatever the window was.
  second.menFront_Click();
  // The click goes by the mark, not by the stored setting: the mark was clear, so it becomes set
  // and Front is 1 afterwards, although the setting was on already.
  EXPECT_TRUE(front.LastMenuWindow().front);
  EXPECT_EQ(mainView.calls.back(), "Topmost");
  EXPECT_EQ(settings.Stored("Front"), "1");
}

TEST_F(ProgramTest, AlwaysOnTopTwiceReturnsToOrdinaryZOrderWithTheMarkClear) {
  Start();
  program.Menu().menFront_Click();
  program.Menu().menFront_Click();
  EXPECT_FALSE(front.LastMenuWindow().front);
  // Bottom and Top come as a pair, once from Start with Front unset and once from the second
  // click. The Topmost between them is the first click.
  EXPECT_EQ(mainView.CallsOf({"Topmost", "Bottom", "Top"}), (Calls{"Bottom", "Top", "Topmost", "Bottom", "Top"}));
  EXPECT_EQ(settings.Stored("Front"), "0");
}

TEST_F(ProgramTest, TheNamesEntrySavesNameCheckAndLaysOutAtOnce) {
  Start();
  // Taken after Start, so the difference checked below is the layout made by the click itself.
  const int layouts = mainView.slots.layouts;
  program.Menu().menName_Click();
  EXPECT_TRUE(front.LastMenuWindow().names);
  EXPECT_EQ(settings.Stored("NameCheck"), "1");
  EXPECT_EQ(mainView.slots.layouts, layouts + 1);
}

TEST_F(ProgramTest, AboutAndOptionsTwiceShowOneWindowEachAndAClosedDialogIsMadeAfresh) {
  Start();
  program.Menu().menVer_Click();
  program.Menu().menVer_Click();
  program.Menu().menOption_Click();
  // A double-click on a panel line asks for the same dialog as the menu entry, so the open one is
  // shown again and MakeOptions appears once in the log.
  program.Main().lbl_DblClick(4);
  EXPECT_EQ(front.calls, (Calls{"MakeMenuWindow", "ShowBox", "ShowBox", "MakeOptions", "ShowOptions", "ShowOptions"}));
  ASSERT_NE(program.Options(), nullptr);
  program.Options()->btnCancel_Click();
  EXPECT_EQ(program.Options(), nullptr);
  program.Menu().menOption_Click();
  // The cancelled dialog is still in the vector, so a size of two means that one new dialog was
  // made.
  EXPECT_EQ(front.options.size(), 2u);
}

TEST_F(ProgramTest, ADialogTheUserClosesGivesTheFocusBackToTheMainWindow) {
  Start();
  const auto closeAndCountBringUps = [this](const std::function<void()>& close) {
    mainView.calls.clear();
    close();
    return mainView.CallsOf({"BringUp"}).size();
  };
  program.Menu().menVer_Click();
  EXPECT_EQ(closeAndCountBringUps([this] { program.About().btnEnd_Click(); }), 1u) << "the About box's OK";
  program.Menu().menVer_Click();
  EXPECT_EQ(closeAndCountBringUps([this] { front.LastMenuWindow().Close(); }), 1u) << "the About box's close";
  program.Menu().menOption_Click();
  EXPECT_EQ(closeAndCountBringUps([this] { program.Options()->btnCancel_Click(); }), 1u) << "the options' Cancel";
}

struct ExitCase {
  const char* what;
  bool fromMenu;
  bool refuseWrites;
  const char* quit;
};

class Exiting : public ProgramTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exiting, EveryWindowClosesAfterTheCloseSequenceAndTheStatusTellsWhetherItSaved) {
  const ExitCase& c = GetParam();
  Start();
  program.Menu();
  program.Menu().menOption_Click();
  front.calls.clear();
  mainView.calls.clear();
  mainView.bounds.top = 450;
  if (c.refuseWrites) settings.RefuseWrites();
  ::testing::internal::CaptureStderr();
  if (c.fromMenu) {
    program.Menu().menEnd_Click();
  } else {
    mainView.Close();  // the window's own close: WM_CLOSE, the session's end, a signal
  }
  ::testing::internal::GetCapturedStderr();

  // A close already under way is not started again.
  EXPECT_EQ(mainView.CallsOf({"RemoveTrayIcon", "Hide"}), (Calls{"RemoveTrayIcon", "Hide"}));
  EXPECT_TRUE(mainView.closing);
  EXPECT_EQ(front.calls, (Calls{"CloseMenuWindow", "CloseOptions", c.quit}));
  EXPECT_EQ(mainView.CallsOf({"BringUp"}), Calls{}) << "nothing comes up while everything closes";
  EXPECT_EQ(program.ExitStatus(), c.refuseWrites ? 1 : 0);
  if (!c.refuseWrites) {
    EXPECT_EQ(settings.Stored("Top"), "450");
  }
  program.S_UnloadAll();
  EXPECT_EQ(front.calls.size(), 3u) << "a second S_UnloadAll does nothing";
}

// A tree that records the scans started on it and finds nothing.
class ScanLog final : public usage::UsageTree {
 public:
  explicit ScanLog(std::vector<std::string>& log) : log_(log) {}
  void Start(const std::string& root, std::function<void()>) override { log_.push_back("scan " + root); }
  void Cancel() override { log_.push_back("cancel"); }
  usage::ScanProgress TakeArrived() override { return {}; }
  usage::EntryId Root() const override { return 0; }
  usage::EntryFacts Facts(usage::EntryId) const override { return {"", 0, 0, true, {}}; }
  std::vector<usage::EntryId> Children(usage::EntryId) const override { return {}; }
  usage::EntryId Parent(usage::EntryId) const override { return 0; }
  std::string PathOf(usage::EntryId) const override { return {}; }
  void Remove(usage::EntryId) override {}

 private:
  std::vector<std::string>& log_;
};

class NoActions final : public usage::EntryActions {
 public:
  bool ShowFolder(const std::string&) override { return false; }
  void MoveToTrash(const std::string&, std::function<void(rt::Text)>) override {}
};

// The usage entry opens the view of the drive whose line was right-clicked, the
// first drive's from the tray; one window at a time: the same drive again
// brings it up, another drive's replaces it; closing everything closes it.
TEST(ProgramUsage, OpensForTheDriveUnderThePointerOneAtATime) {
  test::LoadedSettings settings("");
  test::TableDriveSource drives{{{u"/", true, 1e9, 2e9}, {u"/media/cd", false, 0, 0}, {u"/mnt/a", true, 1e9, 3e9}}};
  FakeFrontEnd front;
  test::FakeMainWindow mainView;
  app::Program program(settings.store, drives, front);
  front.program = &program;
  std::vector<std::string> scans;
  NoActions actions;
  program.UseForUsage([&scans] { return std::make_unique<ScanLog>(scans); }, actions);
  program.Start(mainView);

  program.Main().lbl_MouseDown(1, 2, 0, 10, 10);
  program.Menu().menUsage_Click();
  EXPECT_EQ(scans, std::vector<std::string>{"scan /mnt/a"});
  ASSERT_EQ(front.usages.size(), 1u);
  EXPECT_EQ(front.usages.back()->title, u"使用状況 – /mnt/a");
  ASSERT_NE(program.Usage(), nullptr);

  program.Menu().menUsage_Click();
  EXPECT_EQ(front.usages.size(), 1u);

  program.Main().TrayMessage(516);  // the shell's right press
  program.Menu().menUsage_Click();
  EXPECT_EQ(scans, (std::vector<std::string>{"scan /mnt/a", "cancel", "scan /"}));
  EXPECT_EQ(front.usages.back()->title, u"使用状況 – /");

  program.Main().ExamineDrive(u"/media/cd");  // no readable drive of that name: nothing
  EXPECT_EQ(front.usages.size(), 2u);

  front.calls.clear();
  program.S_UnloadAll();
  EXPECT_NE(std::find(front.calls.begin(), front.calls.end(), "CloseUsage"), front.calls.end());
  EXPECT_EQ(program.Usage(), nullptr);
  EXPECT_EQ(scans.back(), "cancel");
}

INSTANTIATE_TEST_SUITE_P(Cases, Exiting,
                         ::testing::Values(ExitCase{"exit entry", true, false, "Quit(0)"},
                                           ExitCase{"window closed", false, false, "Quit(0)"},
                                           ExitCase{"exit entry, save failed", true, true, "Quit(1)"},
                                           ExitCase{"window closed, save failed", false, true, "Quit(1)"}));

TEST_F(ProgramTest, OkOfTheOptionsRelaysOutTheMainWindowAndTheDialogGoes) {
  Start();
  program.Menu().menOption_Click();
  const int layouts = mainView.slots.layouts;
  program.Options()->btnOK_Click();
  EXPECT_EQ(mainView.slots.layouts, layouts + 1);
  EXPECT_EQ(program.Options(), nullptr);
  // OK records the background although no chooser changed it. The setting holds the colour as
  // decimal text: 16744576 is 0xFF8080.
  EXPECT_EQ(settings.store.gSetting().Back, u"16744576");
}

}  // namespace
