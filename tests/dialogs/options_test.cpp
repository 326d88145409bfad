/*
 * Drives the options dialog's logic against a real main window core and settings store, with fake
 * views on both sides. The main window is loaded first, then the dialog, which takes its samples
 * and drive rows from there. Clicks change the dialog's own samples, read back through the fake
 * view; OK carries them to the panel and the settings, and Cancel drops them. The look and the
 * drives' setup are recorded differently: OK puts the look in the store's memory but writes the
 * drives' setup to the file at once, so the tests look in both places.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/options.h"
#include "drives/drives.h"
#include "panel/main_window.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/loaded_settings.h"
#include "tests/support/message_capture.h"
#include "tests/support/table_drives.h"

namespace {

using dialogs::FontSample;

// frmOption as the sequences drive it: samples, choosers answering what the
// test queued (empty: the user cancelled), and its close.
class FakeOptions final : public dialogs::OptionsView {
 public:
  void SetColourSample(int index, std::uint32_t bgr) override { colours[index] = bgr; }
  void SetFontSample(const FontSample& font) override { fontSample = font; }
  // The starting value is kept before the answer is taken, so a test can check what the chooser
  // was opened with even when it was cancelled.
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override {
    offered.push_back(initial);
    return Next(colourAnswers);
  }
  std::optional<FontSample> ChooseFont(const FontSample& initial) override {
    offeredFont = initial;
    return Next(fontAnswers);
  }
  void ShowDrives(const std::vector<rt::Text>& listed) override { drives = listed; }
  void ShowDriveRow(int index, const rt::Text& name, bool quiet) override { row = {index, name, quiet}; }
  void ShowSwitches(const dialogs::DriveSwitches& shown) override { switches = shown; }
  dialogs::DriveSwitches EditedSwitches() const override { return switches; }
  void Show() override {}
  void Close() override { ++closes; }

  // An empty queue and a queued empty answer both mean cancel, so a test that queues nothing
  // cannot change a sample by accident. Answers are used up in the order they were queued.
  template <typename T>
  static std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::map<int, std::uint32_t> colours;
  std::optional<FontSample> fontSample;
  std::deque<std::optional<std::uint32_t>> colourAnswers;
  std::deque<std::optional<FontSample>> fontAnswers;
  std::vector<std::uint32_t> offered;
  std::optional<FontSample> offeredFont;
  int closes = 0;
  std::vector<rt::Text> drives;
  struct Row {
    int index;
    rt::Text name;
    bool quiet;
    friend bool operator==(const Row&, const Row&) = default;
  };
  // Stays empty until the dialog shows a row, and then holds the last one shown.
  std::optional<Row> row;
  dialogs::DriveSwitches switches;  // the controls, as the user leaves them
};

// The dialog loaded over a panel of `table`'s drives and a settings file
// holding `lines`.
class LoadedOptions : public ::testing::Test {
 protected:
  // The members are built in the order of their declaration, and main and options take references
  // to earlier ones, so that order must stay. Form_Load of the main window comes first because the
  // dialog reads its look and drives.
  LoadedOptions(const std::string& lines, std::vector<drives::Drive> table)
      : settings(lines), drives(std::move(table)) {
    main.Form_Load(mainView);
    options.Form_Load(view);
  }

  test::LoadedSettings settings;
  test::TableDriveSource drives;
  test::RecordingProgram program;
  test::FakeMainWindow mainView;
  panel::MainWindow main{settings.store, drives, program};
  FakeOptions view;
  dialogs::Options options{main, settings.store};
};

class OptionsTest : public LoadedOptions {
 protected:
  // Colours are stored as decimal numbers with blue in the high byte: 255 is 0x0000FF, pure red,
  // and 65280 is 0x00FF00, pure green. Bold is -1 for true, and with no italic key the sample is
  // upright.
  OptionsTest()
      : LoadedOptions("Fore=255\r\nBack=65280\r\nFont=Serif\r\nSize=12\r\nBold=-1\r\n", {{u"C", true, 1e9, 2e9}}) {}
};

TEST_F(OptionsTest, LoadShowsTheLookOfTheLines) {
  EXPECT_EQ(view.colours, (std::map<int, std::uint32_t>{{0, 255}, {1, 65280}}));
  EXPECT_EQ(view.fontSample, (FontSample{u"Serif", true, false, 12}));
}

// An empty colour or font is a cancel; the last three fields are the whole look expected after the
// click.
struct ButtonCase {
  const char* what;
  int index;
  std::optional<std::uint32_t> colour;
  std::optional<FontSample> font;
  std::uint32_t fore;
  std::uint32_t back;
  FontSample sample;
};

class Buttons : public OptionsTest, public ::testing::WithParamInterface<ButtonCase> {};

// Both queues get an answer, but a click takes one from the chooser its index opens. The other
// answer stays unused, and comparing all three samples shows that nothing else moved.
TEST_P(Buttons, AChoiceChangesItsSampleACancelLeavesItAsItWas) {
  const ButtonCase& c = GetParam();
  view.colourAnswers.push_back(c.colour);
  view.fontAnswers.push_back(c.font);
  options.btnColor_Click(c.index);
  EXPECT_EQ(options.Fore(), c.fore);
  EXPECT_EQ(options.Back(), c.back);
  EXPECT_EQ(options.Font(), c.sample);
  EXPECT_EQ(view.colours.at(0), c.fore);
  EXPECT_EQ(view.colours.at(1), c.back);
  EXPECT_EQ(view.fontSample, c.sample);
  EXPECT_TRUE(settings.store.gSetting().Fore == u"255") << "nothing is recorded before OK";
}

const FontSample kStored{u"Serif", true, false, 12};
const FontSample kChosen{u"Mono", false, true, 10.5};

INSTANTIATE_TEST_SUITE_P(
    Cases, Buttons,
    ::testing::Values(ButtonCase{"text colour chosen", 0, 0x123456u, std::nullopt, 0x123456, 65280, kStored},
                      ButtonCase{"background chosen", 1, 0x654321u, std::nullopt, 255, 0x654321, kStored},
                      ButtonCase{"colour cancelled", 1, std::nullopt, std::nullopt, 255, 65280, kStored},
                      ButtonCase{"font chosen", 2, std::nullopt, kChosen, 255, 65280, kChosen},
                      ButtonCase{"font cancelled", 2, std::nullopt, std::nullopt, 255, 65280, kStored},
                      ButtonCase{"any other index is the font", 7, std::nullopt, kChosen, 255, 65280, kChosen}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The first click is offered 255 and takes 0x111111, the second is offered that new sample and is
// cancelled, and the third finds the queue empty but is still offered the background's 65280.
TEST_F(OptionsTest, TheChoosersStartFromTheSamples) {
  view.colourAnswers = {0x111111u, std::nullopt};
  options.btnColor_Click(0);
  options.btnColor_Click(0);
  options.btnColor_Click(1);
  EXPECT_EQ(view.offered, (std::vector<std::uint32_t>{255, 0x111111, 65280}));
  options.btnColor_Click(2);
  EXPECT_EQ(view.offeredFont, kStored);
}

// The settings hold the size as a whole number. A half goes to the even neighbour: 10.5 is
// recorded as 10, but 11.5 as 12.
struct SizeCase {
  double points;
  const char16_t* recorded;
};

class OkRecords : public OptionsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OkRecords, OkAppliesTheSamplesToTheLinesClosesLaysOutAndRecordsTheLook) {
  view.colourAnswers = {0x000080u, 0x808080u};
  view.fontAnswers = {FontSample{u"Mono", false, true, GetParam().points}};
  options.btnColor_Click(0);
  options.btnColor_Click(1);
  options.btnColor_Click(2);
  // The count is taken just before OK, as loading may have laid the panel out already; OK must add
  // exactly one layout.
  const int layouts = mainView.slots.layouts;
  options.btnOK_Click();

  EXPECT_EQ(view.closes, 1);
  EXPECT_EQ(mainView.look->font, u"Mono");
  EXPECT_EQ(mainView.look->fore, 0x000080u);
  EXPECT_EQ(mainView.frameBack, 0x808080u);
  EXPECT_EQ(mainView.slots.layouts, layouts + 1);
  // The store keeps the colours as decimal text: 0x000080 is 128 and 0x808080 is 8421504. The
  // flags are numbers, 0 for off and -1 for on.
  const settings::typSetting& gSetting = settings.store.gSetting();
  EXPECT_EQ(gSetting.Font, u"Mono");
  EXPECT_EQ(gSetting.Fore, u"128");
  EXPECT_EQ(gSetting.Back, u"8421504");
  EXPECT_EQ(gSetting.Bold, 0);
  EXPECT_EQ(gSetting.Itar, -1);
  EXPECT_EQ(gSetting.Size, std::stoi(rt::Utf8(GetParam().recorded)));
  EXPECT_EQ(settings.Stored("Font"), "Serif") << "the file gets the look at close";
}

INSTANTIATE_TEST_SUITE_P(Cases, OkRecords,
                         ::testing::Values(SizeCase{10.5, u"10"}, SizeCase{11.5, u"12"}, SizeCase{9, u"9"}));

// The chosen colour must reach neither the panel nor the store. The late OK shows that Cancel
// ended the dialog: if it still worked, closes would be 2.
TEST_F(OptionsTest, CancelClosesAndChangesNothing) {
  view.colourAnswers = {0x000080u};
  options.btnColor_Click(0);
  options.btnCancel_Click();
  EXPECT_EQ(view.closes, 1);
  EXPECT_EQ(mainView.look->fore, 255u);
  EXPECT_EQ(settings.store.gSetting().Fore, u"255");
  options.btnOK_Click();
  EXPECT_EQ(view.closes, 1) << "a closed dialog takes no more clicks";
}

// The drives' part over a panel of three drives, two of them named in the file.
class DriveOptionsTest : public LoadedOptions {
 protected:
  // "/gone" is named and quiet in the file but absent from the panel, "/home" is in both, and "/"
  // and "/media/usb" are on the panel alone. An OK thus has to keep, change and add items in one
  // go.
  DriveOptionsTest()
      : LoadedOptions("Drive=/gone,/home\r\nName=Old,Home\r\nQuiet=/gone\r\nLowPercent=20\r\n",
                      {{u"/", true, 1e9, 2e9}, {u"/home", true, 1e9, 2e9}, {u"/media/usb", false, 0, 0}}) {}

  // The caption of the panel's shown line that holds `text`, as last written.
  rt::Text LineOf(const rt::Text& text) const {
    for (const auto& slot : mainView.slots.slots) {
      // Hidden slots are skipped, as a caption left in one is not on the panel.
      if (slot.visible && slot.caption.find(text) != rt::Text::npos) return slot.caption;
    }
    return u"";
  }
};

// The first drive is selected by the load itself. 20 comes from the file, while 5, 2 and the last
// switch are the defaults for keys the file lacks. Index 3 is one past the last of the three
// drives and must leave the shown row alone.
TEST_F(DriveOptionsTest, LoadListsThePanelsDrivesWithTheirSetup) {
  EXPECT_EQ(view.drives, (std::vector<rt::Text>{u"/", u"/home", u"/media/usb"}));
  EXPECT_EQ(view.row, (FakeOptions::Row{0, u"", false}));
  EXPECT_EQ(view.switches, (dialogs::DriveSwitches{false, 20, 5, 2, true}));
  options.cboDrive_Click(1);
  EXPECT_EQ(view.row, (FakeOptions::Row{1, u"Home", false}));
  options.cboDrive_Click(3);
  EXPECT_EQ(view.row, (FakeOptions::Row{1, u"Home", false})) << "no such drive";
}

// Row 0 is selected after the load, so the first name goes to "/". The edits of each row must
// outlive the change to another drive, since OK saves them together. "/home" is marked quiet and
// cleared again, so it stays out of the list.
TEST_F(DriveOptionsTest, OkWritesTheSetupInTheFilesFormAndLaysOutWithTheNames) {
  options.txtName_Change(u"システム");
  options.cboDrive_Click(2);
  options.txtName_Change(u"USB");
  options.chkQuiet_Click(true);
  options.cboDrive_Click(1);
  options.chkQuiet_Click(true);
  options.chkQuiet_Click(false);
  view.switches = {true, 15, 3, 1, false};
  EXPECT_EQ(LineOf(u"/home").find(u"Home"), rt::Text::npos) << "names are off";
  options.btnOK_Click();

  // The listed drives keep their places and the newly named ones follow in the panel's order, not
  // in that of the edits or of the alphabet.
  EXPECT_EQ(settings.Stored("Drive"), "/gone,/home,/,/media/usb");
  EXPECT_EQ(settings.Stored("Name"), "Old,Home,システム,USB");
  EXPECT_EQ(settings.Stored("Quiet"), "/gone,/media/usb");
  EXPECT_EQ(settings.Stored("NameCheck"), "1");
  EXPECT_EQ(settings.Stored("LowPercent"), "15");
  EXPECT_EQ(settings.Stored("CriticalPercent"), "3");
  EXPECT_EQ(settings.Stored("CriticalGB"), "1");
  EXPECT_EQ(settings.Stored("Notify"), "0");
  EXPECT_EQ(settings.Stored("Font"), "") << "the look waits for the close";
  // The names switched on here show at once, as with the menu's switch.
  EXPECT_NE(LineOf(u"Home"), u"");
  EXPECT_NE(LineOf(u"システム"), u"");
}

// The file has no NameCheck or Notify key, so an empty value after OK shows that the defaults were
// not written out. The second dialog loads afresh and must not see the name typed into the
// cancelled one.
TEST_F(DriveOptionsTest, OkWithoutChangeWritesNoDriveKeyAndCancelNone) {
  options.txtName_Change(u"Root");
  options.btnCancel_Click();
  EXPECT_EQ(settings.Stored("Name"), "Old,Home");
  dialogs::Options again{main, settings.store};
  FakeOptions second;
  again.Form_Load(second);
  again.btnOK_Click();
  EXPECT_EQ(settings.Stored("Name"), "Old,Home");
  EXPECT_EQ(settings.Stored("NameCheck"), "");
  EXPECT_EQ(settings.Stored("Notify"), "");
}

// A refused write gives one message but does not hold the dialog open. The panel still takes the
// new name, so what the user typed is in use although the file lacks it.
TEST_F(DriveOptionsTest, ASetupTheFileCannotTakeIsToldAndStillShown) {
  const test::MessageCapture messages;
  settings.RefuseWrites();
  options.cboDrive_Click(1);
  options.txtName_Change(u"家");
  view.switches.names = true;
  options.btnOK_Click();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, u"書き込みできません。");
  EXPECT_EQ(view.closes, 1);
  EXPECT_NE(LineOf(u"家"), u"");
}

}  // namespace
