#include <gtest/gtest.h>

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
    std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
    std::optional<dialogs::FontSample> ChooseFont(const dialogs::FontSample&) override { return std::nullopt; }
    void ShowDrives(const std::vector<rt::Text>&) override {}
    void ShowDriveRow(int, const rt::Text&, bool) override {}
    void ShowSwitches(const dialogs::DriveSwitches& shown) override { switches = shown; }
    dialogs::DriveSwitches EditedSwitches() const override { return switches; }
    void Show() override { front_.calls.push_back("ShowOptions"); }
    void Close() override {
      front_.calls.push_back("CloseOptions");
      front_.program->OptionsUnloaded();
    }
    FakeFrontEnd& front_;
    dialogs::DriveSwitches switches;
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
  void Quit(int status) override { calls.push_back("Quit(" + std::to_string(status) + ")"); }

  MenuWindow& LastMenuWindow() { return *menuWindows.back(); }

  app::Program* program = nullptr;
  std::vector<std::unique_ptr<MenuWindow>> menuWindows;
  std::vector<std::unique_ptr<Options>> options;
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

INSTANTIATE_TEST_SUITE_P(Cases, StartMarks,
                         ::testing::Values(StartCase{"", false, false}, StartCase{"NameCheck=1\r\n", true, false},
                                           StartCase{"Front=1\r\n", false, true},
                                           StartCase{"Front=2\r\nNameCheck=1\r\n", true, false}));

TEST_F(ProgramTest, AMenuWindowMadeAfterItsPredecessorClosedStartsWithBothMarksClear) {
  settings.store.SwitchFront(true);
  Start();
  dialogs::Menu& first = program.Menu();
  EXPECT_TRUE(first.Checked(MenuEntry::menFront));
  front.LastMenuWindow().Close();
  dialogs::Menu& second = program.Menu();
  EXPECT_EQ(front.menuWindows.size(), 2u);
  EXPECT_FALSE(second.Checked(MenuEntry::menFront));
  EXPECT_EQ(front.LastMenuWindow().title, u"Spacewarden ver1.1") << "its load step ran again";

  // Chosen in that state, always-on-top switches on whatever the window was.
  second.menFront_Click();
  EXPECT_TRUE(front.LastMenuWindow().front);
  EXPECT_EQ(mainView.calls.back(), "Topmost");
  EXPECT_EQ(settings.Stored("Front"), "1");
}

TEST_F(ProgramTest, AlwaysOnTopTwiceReturnsToOrdinaryZOrderWithTheMarkClear) {
  Start();
  program.Menu().menFront_Click();
  program.Menu().menFront_Click();
  EXPECT_FALSE(front.LastMenuWindow().front);
  EXPECT_EQ(mainView.CallsOf({"Topmost", "Bottom", "Top"}), (Calls{"Bottom", "Top", "Topmost", "Bottom", "Top"}));
  EXPECT_EQ(settings.Stored("Front"), "0");
}

TEST_F(ProgramTest, TheNamesEntrySavesNameCheckAndLaysOutAtOnce) {
  Start();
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
  program.Main().lbl_DblClick(4);
  EXPECT_EQ(front.calls, (Calls{"MakeMenuWindow", "ShowBox", "ShowBox", "MakeOptions", "ShowOptions", "ShowOptions"}));
  ASSERT_NE(program.Options(), nullptr);
  program.Options()->btnCancel_Click();
  EXPECT_EQ(program.Options(), nullptr);
  program.Menu().menOption_Click();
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
  EXPECT_EQ(settings.store.gSetting().Back, u"16744576");
}

}  // namespace
