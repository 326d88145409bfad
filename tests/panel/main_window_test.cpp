/*
 * Drives the main window core through its own handlers, with fakes on every side of it, and checks
 * what those fakes recorded. The view records its requests in calls, its place in bounds and its
 * text lines in slots; the program records what it was asked to do, and settings.Stored reads back
 * what was written to the settings. Form_Load is what hands the view to the core, so nearly every
 * test loads first, then often clears the recorded calls so that only the step under test is left.
 * The value-parameterised suites run one body over a table of cases, and a few tests build a core
 * of their own where the shared fixture does not fit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "drives/drives.h"
#include "panel/main_window.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/loaded_settings.h"
#include "tests/support/message_capture.h"
#include "tests/support/table_drives.h"

namespace {

using Calls = std::vector<std::string>;

// A main window core over a settings file of the test's own, a fake frmMain and
// one drive.
class MainWindowTest : public ::testing::Test {
 protected:
  // `lines` is the text of the settings file, with entries separated by \r\n. The default is an
  // empty file, which is the state of a first run.
  explicit MainWindowTest(const std::string& lines = "") : settings(lines) {}

  void Load() { main.Form_Load(view); }

  test::LoadedSettings settings;
  test::TableDriveSource drives{{{u"C", true, 1e9, 2e9}}};
  test::RecordingProgram program;
  test::FakeMainWindow view;
  // Declared last because it is built from the three members above: members are constructed in
  // declaration order and destroyed in reverse, so the store, the drives and the program outlive
  // the core.
  panel::MainWindow main{settings.store, drives, program};
};

// The load's steps in the order the window needs them: the lines reset, styled
// and laid out before it shows (its first frame is its lines), the z-order (here
// not topmost: bottom, then top) once it shows, the icon last. What else the
// window is asked meanwhile is its own.
TEST_F(MainWindowTest, LoadResetsStylesAndLaysOutTheLinesBeforeShowingAndRegistersTheIconLast) {
  Load();
  // CallsOf keeps only the calls named in its list, in the order they came. "Topmost" is in the
  // list but not in the expected result, so this also proves that the window was not put on top.
  EXPECT_EQ(view.CallsOf({"ResetLines", "ApplyLook", "Show", "Topmost", "Bottom", "Top", "AddTrayIcon"}),
            (Calls{"ResetLines", "ApplyLook", "Show", "Bottom", "Top", "AddTrayIcon"}));
  // Looks at the unfiltered list, so the icon comes after every other recorded call, not just
  // after the ones named above.
  EXPECT_EQ(view.calls.back(), "AddTrayIcon");
  // Together with the next check: one layout had been done by the time the window first showed,
  // and the total is still one, so showing did not cause a second.
  EXPECT_EQ(view.layoutsWhenFirstShown, 1);
  EXPECT_EQ(view.slots.layouts, 1);
  EXPECT_EQ(view.slots.lines.size(), 1u);
}

// One settings file and the state the load must leave. An empty frameBack means that the frame was
// given no colour at all, which differs from being given the default one; `marked` is the
// always-on-top mark the program ends up with.
struct LoadCase {
  const char* what;
  std::string lines;
  panel::LineLook look;
  std::optional<std::uint32_t> frameBack;
  window::drag::Position place;
  Calls zOrder;
  bool marked;
};

class LoadFromSettings : public ::testing::TestWithParam<LoadCase> {};

// A main window core loaded over a settings file of `lines`, with a fake frmMain and no drive.
struct LoadedOver {
  // Loads in the constructor body, which runs only after every member below has been built, so
  // using `main` and `view` here is sound although they are declared further down.
  explicit LoadedOver(const std::string& lines) : settings(lines) { main.Form_Load(view); }
  test::LoadedSettings settings;
  test::TableDriveSource drives;
  test::RecordingProgram program;
  test::FakeMainWindow view;
  panel::MainWindow main{settings.store, drives, program};
};

TEST_P(LoadFromSettings, AppliesWhatTheSettingsCanGiveAndKeepsTheRest) {
  const LoadCase& c = GetParam();
  LoadedOver loaded(c.lines);
  const test::FakeMainWindow& view = loaded.view;
  const test::RecordingProgram& program = loaded.program;
  panel::MainWindow& main = loaded.main;

  // An ASSERT, because the lines below dereference the look; a load that applied none ends the
  // test here.
  ASSERT_TRUE(view.look);
  EXPECT_EQ(view.look->font, c.look.font);
  EXPECT_EQ(view.look->size, c.look.size);
  EXPECT_EQ(view.look->bold, c.look.bold);
  EXPECT_EQ(view.look->italic, c.look.italic);
  EXPECT_EQ(view.look->fore, c.look.fore);
  EXPECT_EQ(view.look->back, c.look.back);
  EXPECT_EQ(view.frameBack, c.frameBack);
  EXPECT_EQ(view.bounds.left, c.place.left);
  EXPECT_EQ(view.bounds.top, c.place.top);
  EXPECT_EQ(view.CallsOf({"Topmost", "Bottom", "Top"}), c.zOrder);
  EXPECT_EQ(program.front, c.marked);
  // The options dialog starts from what the lines carry.
  EXPECT_EQ(main.Look().font, c.look.font);
}

// The look the lines get when the settings offer nothing usable. Members run font, bold, italic,
// size, fore, back.
const panel::LineLook kStartLook{u"ＭＳ ゴシック", false, false, 9, 0xFFFFFF, 0xFF8080};

// Each value is judged alone: with Top=abc and Left=120 the window lands at 120, 450, where 450 is
// the fake's own top. A missing edge is not the same as an unusable one, since an empty file gives
// 0, 0. Bold counts only as -1, so Bold=1 stays off, and Size=0 falls back to 9. A refused Back
// also leaves the frame without a colour. The cases are named by index because GoogleTest allows
// only letters, digits and underscores in a name, and the descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFromSettings,
    ::testing::Values(LoadCase{"first run: top-left, white on blue, not on top",
                               "",
                               kStartLook,
                               std::nullopt,
                               {0, 0},
                               {"Bottom", "Top"},
                               false},
                      LoadCase{
                          "everything stored",
                          "Top=1500\r\nLeft=2250.5\r\nFront=1\r\nFont=Serif\r\nFore=255\r\nBack=65280\r\nSize=14\r\n"
                          "Bold=-1\r\nItar=-1\r\n",
                          {u"Serif", true, true, 14, 255, 65280},
                          65280u,
                          {2250.5f, 1500},
                          {"Topmost"},
                          true},
                      LoadCase{"a top that is no number keeps the platform's, the left is applied",
                               "Top=abc\r\nLeft=120\r\n",
                               kStartLook,
                               std::nullopt,
                               {120, 450},
                               {"Bottom", "Top"},
                               false},
                      LoadCase{"an edge no window can take is skipped",
                               "Top=1E+30\r\nLeft=60\r\n",
                               kStartLook,
                               std::nullopt,
                               {60, 450},
                               {"Bottom", "Top"},
                               false},
                      LoadCase{"Front other than 1 is off, colours that are no colour are refused",
                               "Front=255\r\nFore=-5\r\nBack=red\r\nBold=1\r\nSize=0\r\n",
                               kStartLook,
                               std::nullopt,
                               {0, 0},
                               {"Bottom", "Top"},
                               false}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(MainWindowTest, CloseRemovesTheIconAndHidesBeforeSavingTheLivePlaceThenClosesEveryWindow) {
  Load();
  // Moves the fake directly, as a user's move would, so the saved values can only come from where
  // the window stands at the close. 1234.5 keeps its fraction, and 60 is written without one.
  view.bounds.left = 1234.5f;
  view.bounds.top = 60;
  view.calls.clear();
  main.Form_Unload();
  EXPECT_EQ(view.calls, (Calls{"RemoveTrayIcon", "Hide"}));
  EXPECT_EQ(program.calls, (Calls{"S_UnloadAll"}));
  EXPECT_EQ(settings.Stored("Left"), "1234.5");
  EXPECT_EQ(settings.Stored("Top"), "60");
  // No size was ever stored, so 0 is written and not the 9 the lines were drawn with. The file
  // keeps the setting, and the fallback is worked out again at each load.
  EXPECT_EQ(settings.Stored("Size"), "0");

  main.Form_Unload();
  EXPECT_EQ(program.calls, (Calls{"S_UnloadAll"})) << "the close sequence runs once";
}

TEST_F(MainWindowTest, AFailedCloseSaveIsReportedOnStderrAndEndsTheProgramWithAFailure) {
  Load();
  // Refused only after the load, so the save at the close is the one that fails.
  settings.RefuseWrites();
  ::testing::internal::CaptureStderr();
  main.Form_Unload();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("書き込みできません。"), std::string::npos) << said;
  // The failure is noted before the windows are unloaded, and the unloading still happens: a file
  // that cannot be written does not keep the program open.
  EXPECT_EQ(program.calls, (Calls{"CloseSaveFailed", "S_UnloadAll"}));
}

TEST_F(MainWindowTest, UnloadClosesTheWindowAndRunsTheCloseSequenceOnceWhateverTheFrontEndDoes) {
  Load();
  // Stands for a front end that answers the close request by calling Form_Unload itself. Unload
  // must then not run the sequence a second time, hence a single S_UnloadAll.
  view.onClose = [this] { main.Form_Unload(); };
  main.Unload();
  EXPECT_EQ(program.calls, (Calls{"S_UnloadAll"}));
  view.onClose = nullptr;
  // The opposite front end: no handler is set on this view, so Unload has to run the close
  // sequence on its own. The program is shared with the first core, which is why two entries are
  // expected in total.
  test::FakeMainWindow lateView;
  panel::MainWindow late{settings.store, drives, program};
  late.Form_Load(lateView);
  late.Unload();
  EXPECT_EQ(program.calls, (Calls{"S_UnloadAll", "S_UnloadAll"})) << "a close that comes later saves first";
}

TEST_F(MainWindowTest, NothingHappensBeforeTheLoad) {
  main.Timer1_Timer();
  main.S_frmFront(false);
  main.Form_Unload();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_TRUE(program.calls.empty());
  EXPECT_EQ(settings.Stored("Front"), "");
}

TEST_F(MainWindowTest, TheTimerLaysOutOnlyWhenTheFreeSpaceChanged) {
  Load();
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.layouts, 1);
  // Changes the table behind the source, so the next tick's refresh sees a new figure. The tick
  // before it saw the same figures as the load and left the count at 1.
  drives.Drives()[0].freeBytes = 5e8;
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.layouts, 2);
}

// Drives with a clock of their own, whose ticks the test gives by hand.
class PacedDrives final : public drives::DriveSource {
 public:
  // Hands on the same table each time, so only the pacing differs from the plain table source.
  const std::vector<drives::Drive>& Refresh() override { return table.Refresh(); }
  void SetTicker(std::function<void()> tick) override { ticker = std::move(tick); }

  test::TableDriveSource table{{{u"C", true, 1e9, 2e9}}};
  std::function<void()> ticker;
};

// From the load to the start of the close, the drives tick the window's Timer1
// and nothing else does; the close stops them before it saves.
TEST(MainWindowTimer, TheDrivesPaceTimer1FromTheLoadToTheClose) {
  test::LoadedSettings settings;
  PacedDrives drives;
  test::RecordingProgram program;
  test::FakeMainWindow view;
  panel::MainWindow main{settings.store, drives, program};
  // Building the core registers nothing; the ticker is set by Form_Load, when there is a view to
  // tick.
  EXPECT_FALSE(drives.ticker);
  main.Form_Load(view);
  ASSERT_TRUE(drives.ticker);
  drives.ticker();
  drives.ticker();
  EXPECT_EQ(view.timerTicks, 2);
  main.Form_Unload();
  // An empty std::function tests false, so after the close the drives hold no callback that could
  // reach the closed window.
  EXPECT_FALSE(drives.ticker);
}

TEST_F(MainWindowTest, SwitchingNamesSavesAtOnceAndLaysOutAtOnceAndAgainAtTheNextTick) {
  Load();
  main.SwitchNames(true);
  EXPECT_EQ(settings.Stored("NameCheck"), "1");
  // Layouts so far: 1 from the load, 2 from the switch. The next tick makes it 3 although the
  // drive's figures have not moved, and the tick after that finds nothing new and leaves it at 3.
  EXPECT_EQ(view.slots.layouts, 2);
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.layouts, 3);
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.layouts, 3);
}

// `marked` is the mark as it stands before the click, not the wanted state: passing false switches
// always-on-top on, so the mark becomes true and Front is stored as 1.
struct FrontCase {
  bool marked;
  Calls zOrder;
  bool markAfter;
  const char* stored;
};

class AlwaysOnTop : public MainWindowTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(AlwaysOnTop, GoesTheOtherWayFromTheMarkShowsTheWindowAndSavesFrontAtOnce) {
  const FrontCase& c = GetParam();
  Load();
  view.calls.clear();
  main.S_frmFront(c.marked);
  // The window is shown first, so the z-order requests that follow apply to a window on screen.
  EXPECT_EQ(view.calls.front(), "Show");
  EXPECT_EQ(view.CallsOf({"Topmost", "Bottom", "Top"}), c.zOrder);
  EXPECT_EQ(program.front, c.markAfter);
  EXPECT_EQ(settings.Stored("Front"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlwaysOnTop,
                         ::testing::Values(FrontCase{false, {"Topmost"}, true, "1"},
                                           FrontCase{true, {"Bottom", "Top"}, false, "0"}));

TEST_F(MainWindowTest, AFailedSwitchSaveIsShownAndTheSwitchTakesEffectAllTheSame) {
  Load();
  settings.RefuseWrites();
  // Must be in place before the switches, since it collects the messages that would otherwise be
  // shown.
  const test::MessageCapture messages;
  main.S_frmFront(false);
  main.SwitchNames(true);
  // One message for each failed save. An ASSERT, because the first message is indexed just below.
  ASSERT_EQ(messages.Messages().size(), 2u);
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Stop);
  EXPECT_EQ(messages.Messages()[0].text, u"書き込みできません。");
  EXPECT_EQ(program.front, true);
  // The settings in memory hold the new values even though the file refused them, so the running
  // program and its menu mark agree.
  EXPECT_EQ(settings.store.gSetting().Front, 1);
  EXPECT_EQ(settings.store.gSetting().NameCheck, 1);
}

// `button` is the set of buttons held during the move, as bits: 1 left, 2 right, 3 both. The press
// itself is always made with the left button. `after` is the window's place once the move has been
// handled.
struct DragCase {
  const char* what;
  int button;
  window::drag::Point down;
  window::drag::Point move;
  bool screen;
  window::drag::Position after;
};

class Dragging : public MainWindowTest, public ::testing::WithParamInterface<DragCase> {};

// The window starts at 300, 450 (2685 x 1920) on a 28800 x 16200 screen.
TEST_P(Dragging, TheLeftButtonAloneMovesTheWindowInsideTheScreenUnderThePointer) {
  const DragCase& c = GetParam();
  Load();
  view.bounds.left = 300;
  view.bounds.top = 450;
  // Without an available area there is nothing to keep the window inside, and the drag is expected
  // to leave it where it is.
  if (!c.screen) view.area.reset();
  // The same drag goes once through the frame's handlers and once through a line's, and both must
  // end at the same place. The position is set again on each pass because the first one has
  // already moved the window.
  for (const bool onLine : {false, true}) {
    view.bounds.left = 300;
    view.bounds.top = 450;
    if (onLine) {
      main.lbl_MouseDown(3, 1, 0, c.down.x, c.down.y);
      main.lbl_MouseMove(3, c.button, 0, c.move.x, c.move.y);
    } else {
      main.frm_MouseDown(1, 0, c.down.x, c.down.y);
      main.frm_MouseMove(c.button, 0, c.move.x, c.move.y);
    }
    EXPECT_EQ(view.bounds.left, c.after.left) << (onLine ? "line" : "frame");
    EXPECT_EQ(view.bounds.top, c.after.top) << (onLine ? "line" : "frame");
  }
}

// The new place is the old one plus the pointer's distance from the press point. The first case
// gives 300 + 150 = 450 and 450 - 60 = 390. Pulling left gives 300 - 500 = -200, held at 0;
// pulling down gives 20450, held at 16200 - 1920 = 14280, where the bottom edges meet. Buttons 3
// do not drag, as the left one must be held alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dragging,
    ::testing::Values(DragCase{"follows the pointer", 1, {100, 100}, {250, 40}, true, {450, 390}},
                      DragCase{"flush with the left edge", 1, {100, 100}, {-400, 100}, true, {0, 450}},
                      DragCase{"flush with the bottom edge", 1, {0, 0}, {0, 20000}, true, {300, 14280}},
                      DragCase{"left and right held", 3, {100, 100}, {250, 40}, true, {300, 450}},
                      DragCase{"right alone", 2, {100, 100}, {250, 40}, true, {300, 450}},
                      DragCase{"no screen", 1, {100, 100}, {250, 40}, false, {300, 450}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

struct PressCase {
  int button;
  Calls requests;
};

class Pressing : public MainWindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Pressing, ARightPressOnTheFrameOrALineOpensTheMenuOtherPressesOnlyRecordThePoint) {
  Load();
  main.frm_MouseDown(GetParam().button, 0, 10, 10);
  main.lbl_MouseDown(7, GetParam().button, 0, 10, 10);
  // One press went to the frame and one to a line, and the program's record holds both, so the
  // expected requests are the case's own taken twice.
  Calls expected = GetParam().requests;
  expected.insert(expected.end(), GetParam().requests.begin(), GetParam().requests.end());
  EXPECT_EQ(program.calls, expected);
}

// Only button 2 exactly opens the menu; 3, which has the same bit set along with the left button,
// does not.
INSTANTIATE_TEST_SUITE_P(Cases, Pressing,
                         ::testing::Values(PressCase{1, {}}, PressCase{2, {"OpenMenu(at pointer)"}}, PressCase{4, {}},
                                           PressCase{3, {}}));

// A monitor unplugged, a lower resolution, a panel reserving space: the lines
// are laid out for the room the window has now, then the window comes onto the
// available area.
TEST_F(MainWindowTest, AChangeOfScreensLaysOutForTheNewRoomThenKeepsTheWindowOnTheAvailableArea) {
  // A long mount path, so that the line has text to lose when the room shrinks.
  test::TableDriveSource mounts{{{u"/media/user/Photos 2024", true, 1e9, 2e9}}};
  panel::MainWindow core{settings.store, mounts, program};
  core.Form_Load(view);
  // Copied before the room changes, to compare with the text after the room is back.
  const rt::Text whole = view.slots.lines.at(0);
  view.calls.clear();

  view.slots.lineRoom = 3500;  // the screen became narrower
  core.ScreensChanged();
  // Layouts are counted in view.slots and not recorded as calls, so the placing is the only entry
  // expected here.
  EXPECT_EQ(view.calls, Calls{"KeepOnNearestScreen"});
  ASSERT_EQ(view.slots.layouts, 2);
  EXPECT_LE(view.slots.Width(0), 3500);
  EXPECT_NE(view.slots.lines.at(0).find(u'…'), rt::Text::npos) << rt::Utf8(view.slots.lines.at(0));

  // Infinity sets no limit on the line. Getting the full text back shows that a layout starts from
  // the drive's data and not from the line that was shortened before.
  view.slots.lineRoom = std::numeric_limits<float>::infinity();  // and wide again
  core.ScreensChanged();
  EXPECT_EQ(view.slots.lines.at(0), whole);
}

TEST_F(MainWindowTest, AChangeOfScreensBeforeTheLoadOrAfterTheCloseDoesNothing) {
  main.ScreensChanged();
  EXPECT_TRUE(view.calls.empty());
  Load();
  main.Form_Unload();
  view.calls.clear();
  const int layouts = view.slots.layouts;
  main.ScreensChanged();
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(view.slots.layouts, layouts);
}

// The close saves the position only where it is the widget's: a window still
// where the file had it writes none (its bytes stay, however they are spelled),
// one the widget moved writes where it stands, one the window system placed on
// its own (XWayland under weston) leaves the stored one, and without a stored
// one the window's place is all there is.
TEST(ClosePosition, IsSavedOnlyWhereItIsTheWidgetsOwn) {
  // `movedTo` is where the window stands at the close, if not where the load put it, and
  // standsWherePut is the view's answer to whether it is still where the core placed it. Position
  // lists left before top, while the expected strings list top first.
  struct Case {
    const char* what;
    std::string lines;
    std::optional<window::drag::Position> movedTo;
    bool standsWherePut;
    const char* top;
    const char* left;
  };
  // The odd spellings in the first case are the proof: had the close written the number, 0750
  // would have come back as 750. In the third case the window reports 0, 0 but does not stand
  // where it was put, so 750 and 1500 remain. The last has the same answer from the view but
  // nothing stored to protect, so 960 is written.
  const Case cases[] = {
      {"not moved", "Top=0750\r\nLeft=+1500\r\n", std::nullopt, true, "0750", "+1500"},
      {"moved by the widget", "Top=750\r\nLeft=1500\r\n", window::drag::Position{3000, 2250}, true, "2250", "3000"},
      {"placed by the window system", "Top=750\r\nLeft=1500\r\n", window::drag::Position{0, 0}, false, "750", "1500"},
      {"none stored", "", window::drag::Position{960, 960}, false, "960", "960"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedOver loaded(c.lines);
    if (c.movedTo) {
      loaded.view.bounds.left = c.movedTo->left;
      loaded.view.bounds.top = c.movedTo->top;
    }
    loaded.view.standsWherePut = c.standsWherePut;
    loaded.main.Form_Unload();
    EXPECT_EQ(loaded.settings.Stored("Top"), c.top);
    EXPECT_EQ(loaded.settings.Stored("Left"), c.left);
  }
}

// A window the compositor places (a Wayland session): no stored place applied,
// none saved, no placing on screens, and a drag handed to the compositor's move.
class PlacedByTheCompositor : public MainWindowTest {
 protected:
  // Set before any load, because Form_Load is where a stored place would be applied.
  PlacedByTheCompositor() : MainWindowTest("Top=1061\r\nLeft=12000\r\n") { view.knowsPosition = false; }
};

TEST_F(PlacedByTheCompositor, TheStoredPlaceIsNeitherAppliedNorOverwritten) {
  Load();
  // 300 and 450 are the fake's own starting place; the stored 12000 and 1061 must not show up
  // here.
  EXPECT_EQ(view.bounds.left, 300);
  EXPECT_EQ(view.bounds.top, 450);
  main.ScreensChanged();
  EXPECT_TRUE(view.CallsOf({"KeepOnNearestScreen"}).empty());
  main.Form_Unload();
  EXPECT_EQ(settings.Stored("Top"), "1061");
  EXPECT_EQ(settings.Stored("Left"), "12000");
  EXPECT_EQ(settings.Stored("Size"), "0");  // the look is saved as ever
}

TEST_F(PlacedByTheCompositor, ALeftDragIsTheCompositorsMove) {
  Load();
  view.calls.clear();
  main.lbl_MouseDown(0, 1, 0, 150, 150);
  main.lbl_MouseMove(0, 2, 0, 900, 900);  // the right button: no drag
  main.lbl_MouseMove(0, 1, 0, 900, 900);
  // One request for the two moves: the one with the right button asks for nothing. The core also
  // leaves the bounds alone, since from here on the compositor moves the window.
  EXPECT_EQ(view.calls, Calls{"StartSystemMove"});
  EXPECT_EQ(view.bounds.left, 300);
}

TEST_F(MainWindowTest, ADoubleClickOnALineOpensTheOptions) {
  Load();
  main.lbl_DblClick(0);
  EXPECT_EQ(program.calls, (Calls{"OpenOptions"}));
}

TEST_F(MainWindowTest, ADoubleClickInTheGapBelowALineIsThatLinesOnTheFrameAboveTheLinesNothing) {
  Load();  // one line of 180 twips at 150 in the frame, its row to 366
  // 200 falls on the line itself, which runs from 150 to 330; 340 is in the gap that still belongs
  // to its row; 100 lies above the first row and 400 below the last.
  const struct {
    float y;
    bool opens;
  } cases[] = {{100, false}, {200, true}, {340, true}, {400, false}};
  for (const auto& c : cases) {
    program.calls.clear();
    main.frm_DblClick(500, c.y);
    EXPECT_EQ(program.calls, c.opens ? Calls{"OpenOptions"} : Calls{}) << "at " << c.y;
  }
}

TEST_F(MainWindowTest, TheMenuKeyAndShiftF10OpenTheMenuAtThePanel) {
  struct Case {
    int key;
    int shift;
    bool opens;
  };
  // The virtual keys: the Menu key 0x5D (VK_APPS), F10 0x79 with Shift 1, Return 0x0D.
  const Case cases[] = {{0x5D, 0, true},  {0x5D, 1, true},  {0x79, 1, true},
                        {0x79, 0, false}, {0x79, 3, false}, {0x0D, 1, false}};
  // F10 needs a shift value of exactly 1, so 3, which adds another modifier, is refused. The Menu
  // key opens the menu with shift 0 and with 1. Return shows that Shift alone does not make a key
  // open it.
  Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key * 10 + c.shift);
    program.calls.clear();
    main.frm_KeyDown(c.key, c.shift);
    EXPECT_EQ(program.calls, c.opens ? Calls{"OpenMenu(at panel)"} : Calls{});
  }
}

// The complete list of calls expected on each side. An empty list means that side must not be
// asked for anything.
struct TrayCase {
  std::int32_t code;
  Calls view;
  Calls program;
};

class TrayMessages : public MainWindowTest, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayMessages, ALeftPressBringsTheWindowUpARightPressOpensTheMenuNothingElseActs) {
  Load();
  view.calls.clear();
  main.TrayMessage(GetParam().code);
  EXPECT_EQ(view.calls, GetParam().view);
  EXPECT_EQ(program.calls, GetParam().program);
}

// Acting on the presses alone gives one action for each click, as the matching release is ignored.
// A double-click starts with an ordinary left press, 513, which has already brought the window up
// by the time 515 arrives.
INSTANTIATE_TEST_SUITE_P(Cases, TrayMessages,
                         // The shell's numbers: 513 left press, 516 right press, 512 move,
                         // 514 left release, 517 right release, 515 left double-click, 519 middle press.
                         ::testing::Values(TrayCase{513, {"BringUp"}, {}}, TrayCase{516, {}, {"OpenMenu(at pointer)"}},
                                           TrayCase{512, {}, {}}, TrayCase{514, {}, {}}, TrayCase{517, {}, {}},
                                           TrayCase{515, {}, {}}, TrayCase{519, {}, {}}));

TEST_F(MainWindowTest, TheOptionsLookReachesEveryLineAndTheFrame) {
  Load();
  const panel::LineLook chosen{u"Serif", true, false, 12, 0x000000, 0x00FF00};
  main.ApplyLook(chosen);
  EXPECT_EQ(view.look->font, u"Serif");
  // The background colour is also given to the frame, so the space around the lines matches them.
  // Look() returns the new look as well, and that is what the options dialog starts from next
  // time.
  EXPECT_EQ(view.frameBack, 0x00FF00u);
  EXPECT_EQ(main.Look().back, 0x00FF00u);
}

}  // namespace
