#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/fake_usage_tree.h"
#include "usage/usage_design.h"
#include "usage/usage_window.h"

namespace {

using usage::EntryFacts;
using usage::EntryId;
using usage::EntryRow;

class FakeView final : public usage::UsageView {
 public:
  void SetTitle(const rt::Text& text) override { title = text; }
  void ShowPath(const std::vector<rt::Text>& shown) override { crumbs = shown; }
  void ShowEntries(const std::vector<EntryRow>& shown, int chosen) override {
    rows = shown;
    selected = chosen;
  }
  void ShowMap(const std::vector<usage::MapTile>& shown, int chosen) override {
    tiles = shown;
    mapSelected = chosen;
  }
  void ShowProgress(int shown, const rt::Text& line) override {
    permille = shown;
    progressLine = line;
  }
  void HideProgress() override { permille = -1; }
  void EnableActions(bool open, bool trash, bool up) override { actions = {open, trash, up}; }
  bool Confirm(const rt::Text& question) override {
    questions.push_back(question);
    return answer;
  }
  void ShowError(const rt::Text& message) override { errors.push_back(message); }
  std::function<void()> Waker() override {
    return [] {};
  }
  void Show() override { ++shows; }
  void Close() override {}

  rt::Text title;
  std::vector<rt::Text> crumbs;
  std::vector<EntryRow> rows;
  int selected = -2;
  std::vector<usage::MapTile> tiles;
  int mapSelected = -2;
  int permille = -2;
  rt::Text progressLine;
  std::vector<bool> actions;
  std::vector<rt::Text> questions;
  std::vector<rt::Text> errors;
  bool answer = true;
  int shows = 0;
};

class FakeActions final : public usage::EntryActions {
 public:
  bool ShowFolder(const std::string& folder) override {
    shown.push_back(folder);
    return true;
  }
  // The move is under way until the test answers it.
  void MoveToTrash(const std::string& path, std::function<void(rt::Text)> done) override {
    asked.push_back(path);
    pending = std::move(done);
  }
  void Answer(const rt::Text& failure) {
    std::function<void(rt::Text)> done = std::move(pending);
    pending = nullptr;
    done(failure);
  }
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::function<void(rt::Text)> pending;
};

constexpr std::uint64_t kMiB = 1024 * 1024;

// /mnt/a: photos (300 MiB in two files, one in a subfolder), music (100 MiB),
// notes.txt (50 MiB).
class UsageWindowTest : public ::testing::Test {
 protected:
  UsageWindowTest() {
    photos = tree.Add(0, "photos", 0, true);
    trip = tree.Add(photos, "trip", 0, true);
    tree.Add(trip, "a.jpg", 200 * kMiB, false);
    cover = tree.Add(photos, "cover.jpg", 100 * kMiB, false);
    music = tree.Add(0, "music", 0, true);
    tree.Add(music, "song.ogg", 100 * kMiB, false);
    notes = tree.Add(0, "notes.txt", 50 * kMiB, false);
    tree.progress = {4, 450 * kMiB, "/mnt/a/photos", false};
    window.picMap_Resize(400, 300, 1);
    window.Form_Load(view);
  }

  std::vector<rt::Text> Names() const {
    std::vector<rt::Text> names;
    for (const EntryRow& row : view.rows) names.push_back(row.name);
    return names;
  }

  test::FakeUsageTree tree;
  FakeView view;
  FakeActions actions;
  usage::UsageWindow window{tree, actions, u"/mnt/a", "/mnt/a", 900 * kMiB};
  EntryId photos = 0, trip = 0, cover = 0, music = 0, notes = 0;
};

// The load names the drive, starts its scan and lists the root's entries
// biggest first with their size, share and files; the map's biggest tile is
// the biggest entry's, at the top left; the progress bar stands at the share of
// the used space read so far, and goes when the scan is done.
TEST_F(UsageWindowTest, LoadListsBySizeAndShowsProgress) {
  EXPECT_EQ(view.title, u"使用状況 – /mnt/a");
  EXPECT_EQ(tree.started, std::vector<std::string>{"/mnt/a"});
  EXPECT_EQ(view.shows, 1);
  EXPECT_EQ(view.crumbs, std::vector<rt::Text>{u"/mnt/a"});
  const std::vector<EntryRow> expected{{u"photos", u"300MB", u"66.7%", u"2", true},
                                       {u"music", u"100MB", u"22.2%", u"1", true},
                                       {u"notes.txt", u"50MB", u"11.1%", u"1", false}};
  EXPECT_EQ(view.rows, expected);
  EXPECT_EQ(view.selected, 0);  // the biggest, so the keys act at once
  EXPECT_EQ(view.permille, 500);
  EXPECT_EQ(view.progressLine, u"4 ファイル  450MB  /mnt/a/photos");
  EXPECT_EQ(view.actions, (std::vector<bool>{true, true, false}));

  ASSERT_FALSE(view.tiles.empty());
  const usage::MapTile* biggest = nullptr;
  for (const usage::MapTile& tile : view.tiles) {
    if (tile.depth == 1 &&
        (biggest == nullptr || tile.rect.width * tile.rect.height > biggest->rect.width * biggest->rect.height)) {
      biggest = &tile;
    }
  }
  EXPECT_EQ(biggest->row, 0u);
  EXPECT_EQ(biggest->rect.left, 0);
  EXPECT_EQ(biggest->rect.top, 0);
  EXPECT_EQ(biggest->label, u"photos 300MB");

  tree.progress.done = true;
  window.ScanArrived();
  EXPECT_EQ(view.permille, -1);
}

// Into a folder by a double click or Return on its row, not into a file; back
// up by Backspace or Alt+Left (the folder come from chosen) or a crumb.
TEST_F(UsageWindowTest, NavigationInAndBackUp) {
  window.lstEntries_DblClick(0);
  EXPECT_EQ(view.crumbs, (std::vector<rt::Text>{u"/mnt/a", u"photos"}));
  EXPECT_EQ(Names(), (std::vector<rt::Text>{u"trip", u"cover.jpg"}));
  EXPECT_EQ(view.rows[0].share, u"66.7%");
  EXPECT_EQ(view.actions, (std::vector<bool>{true, true, true}));

  window.lstEntries_Click(0);
  window.Form_KeyDown(usage::kKeyReturn, 0);
  EXPECT_EQ(view.crumbs, (std::vector<rt::Text>{u"/mnt/a", u"photos", u"trip"}));
  EXPECT_EQ(Names(), std::vector<rt::Text>{u"a.jpg"});

  window.lstEntries_Click(0);
  window.Form_KeyDown(usage::kKeyReturn, 0);  // a file: stays
  EXPECT_EQ(view.crumbs.size(), 3u);

  window.Form_KeyDown(usage::kKeyBack, 0);
  EXPECT_EQ(view.crumbs, (std::vector<rt::Text>{u"/mnt/a", u"photos"}));
  EXPECT_EQ(view.selected, 0);              // trip, where it came from
  window.Form_KeyDown(usage::kKeyLeft, 0);  // Left alone: no move
  EXPECT_EQ(view.crumbs.size(), 2u);
  window.Form_KeyDown(usage::kKeyLeft, usage::kShiftAlt);
  EXPECT_EQ(view.crumbs, std::vector<rt::Text>{u"/mnt/a"});
  EXPECT_EQ(view.selected, 0);
  window.Form_KeyDown(usage::kKeyBack, 0);  // at the top: stays
  EXPECT_EQ(view.crumbs.size(), 1u);

  window.lstEntries_Click(1);
  window.Form_KeyDown(usage::kKeyReturn, 0);
  EXPECT_EQ(view.crumbs, (std::vector<rt::Text>{u"/mnt/a", u"music"}));
  window.Form_KeyDown(usage::kKeyBack, 0);
  EXPECT_EQ(view.selected, 1);  // music, where it came from

  window.lstEntries_DblClick(0);
  window.lstEntries_DblClick(0);
  window.crumb_Click(0);
  EXPECT_EQ(view.crumbs, std::vector<rt::Text>{u"/mnt/a"});
}

// A click on the map chooses the entry under it; a double click goes in.
TEST_F(UsageWindowTest, MapChoosesAndEnters) {
  const usage::MapTile* musicTile = nullptr;
  for (const usage::MapTile& tile : view.tiles) {
    if (tile.depth == 1 && tile.row == 1) musicTile = &tile;
  }
  ASSERT_NE(musicTile, nullptr);
  const int x = musicTile->rect.left + musicTile->rect.width / 2;
  const int y = musicTile->rect.top + musicTile->rect.height / 2;
  window.picMap_Click(x, y);
  EXPECT_EQ(view.selected, 1);
  EXPECT_EQ(view.mapSelected, 1);
  window.picMap_DblClick(x, y);
  EXPECT_EQ(view.crumbs, (std::vector<rt::Text>{u"/mnt/a", u"music"}));
}

// The trash (its button or Delete) asks first, naming the entry and its size;
// on a yes the move runs while the window goes on, with no second move or new
// scan meanwhile; once it is done the entry leaves the list and every sum; a
// no or a failure leaves it listed.
TEST_F(UsageWindowTest, TrashAsksThenRemovesEntryAndSums) {
  window.lstEntries_DblClick(0);
  window.lstEntries_Click(1);  // cover.jpg
  view.answer = false;
  window.Form_KeyDown(usage::kKeyDelete, 0);
  EXPECT_EQ(view.questions, std::vector<rt::Text>{u"「cover.jpg」(100MB) をごみ箱へ移動しますか?"});
  EXPECT_TRUE(actions.asked.empty());

  view.answer = true;
  window.btnTrash_Click();
  EXPECT_EQ(actions.asked, std::vector<std::string>{"/mnt/a/photos/cover.jpg"});
  EXPECT_EQ(view.actions, (std::vector<bool>{true, false, true}));
  window.btnTrash_Click();
  window.btnRescan_Click();
  EXPECT_EQ(actions.asked.size(), 1u);
  EXPECT_EQ(tree.started.size(), 1u);
  actions.Answer(u"denied");
  window.ScanArrived();  // the wake the answer gave
  EXPECT_EQ(view.errors, std::vector<rt::Text>{u"denied"});
  EXPECT_EQ(Names(), (std::vector<rt::Text>{u"trip", u"cover.jpg"}));
  EXPECT_EQ(view.actions, (std::vector<bool>{true, true, true}));

  window.btnTrash_Click();
  EXPECT_EQ(Names(), (std::vector<rt::Text>{u"trip", u"cover.jpg"}));
  actions.Answer({});
  window.ScanArrived();
  EXPECT_EQ(actions.asked.size(), 2u);
  EXPECT_EQ(Names(), std::vector<rt::Text>{u"trip"});
  EXPECT_EQ(view.rows[0].share, u"100.0%");
  EXPECT_EQ(view.selected, 0);

  window.Form_KeyDown(usage::kKeyBack, 0);
  EXPECT_EQ(view.rows[0], (EntryRow{u"photos", u"200MB", u"57.1%", u"1", true}));
  EXPECT_EQ(view.rows[1].share, u"28.6%");
}

// 開く shows a folder itself, and for a file the folder holding it.
TEST_F(UsageWindowTest, OpenShowsFolderOrItsHolder) {
  window.lstEntries_Click(1);
  window.btnOpen_Click();
  window.lstEntries_Click(2);
  window.btnOpen_Click();
  EXPECT_EQ(actions.shown, (std::vector<std::string>{"/mnt/a/music", "/mnt/a"}));
}

// A new scan starts afresh at the top; the close cancels the scan at once and
// leaves every handler without effect.
TEST_F(UsageWindowTest, RescanAndClose) {
  window.lstEntries_DblClick(0);
  window.btnRescan_Click();
  EXPECT_EQ(tree.started.size(), 2u);
  EXPECT_EQ(view.crumbs, std::vector<rt::Text>{u"/mnt/a"});
  window.Form_Unload();
  EXPECT_GE(tree.cancels, 1);
  view.rows.clear();
  window.ScanArrived();
  window.lstEntries_DblClick(0);
  EXPECT_TRUE(view.rows.empty());
}

// A folder of more entries than the list shows one by one: the biggest are
// listed, the rest share the last line, which cannot be chosen; the map still
// holds them all.
TEST(UsageWindowList, TheSmallestEntriesShareTheLastLine) {
  test::FakeUsageTree tree;
  const std::size_t listed = usage::design::kListedRows;
  for (std::size_t i = 0; i < listed + 3; ++i) tree.Add(0, "f" + std::to_string(i), (listed + 10 - i) * 4096, false);
  tree.progress.done = true;
  FakeView view;
  FakeActions actions;
  usage::UsageWindow window(tree, actions, u"/d", "/d", 1);
  window.picMap_Resize(300, 200, 1);
  window.Form_Load(view);
  ASSERT_EQ(view.rows.size(), listed + 1);
  EXPECT_EQ(view.rows[listed - 1].name, u"f" + rt::FromUtf8(std::to_string(listed - 1)));
  EXPECT_EQ(view.rows[listed], (EntryRow{u"ほか 3 項目", u"108KB", u"0.0%", u"3", false}));
  EXPECT_EQ(window.Rows().size(), listed + 3);
  window.lstEntries_Click(static_cast<int>(listed));
  window.lstEntries_DblClick(static_cast<int>(listed));
  EXPECT_EQ(window.Selected(), 0);
  EXPECT_EQ(view.crumbs.size(), 1u);
}

}  // namespace
