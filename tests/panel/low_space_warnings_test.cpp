#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drives/drives.h"
#include "panel/low_space_warnings.h"
#include "panel/main_window.h"
#include "settings/settings.h"
#include "tests/support/fake_main_window.h"
#include "tests/support/loaded_settings.h"
#include "tests/support/table_drives.h"
#include "warnings/warning_cache.h"

namespace {

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr std::int64_t kStart = 1'800'000'000;  // seconds of the fake clock

// The cache folder's files in memory, counting the writes.
class MemoryFiles final : public panel::WarningFiles {
 public:
  std::optional<std::string> Read(std::u16string_view name) override {
    const auto found = files.find(std::u16string(name));
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  bool Append(std::u16string_view name, std::string_view bytes) override {
    files[std::u16string(name)] += bytes;
    ++writes;
    return true;
  }
  bool Replace(std::u16string_view name, std::string_view bytes) override {
    files[std::u16string(name)] = bytes;
    ++writes;
    return true;
  }

  std::map<std::u16string, std::string> files;
  int writes = 0;
};

class RecordingNotices final : public panel::NoticeView {
 public:
  void ShowNotice(const rt::Text& drive, const rt::Text& text) override { sent.push_back({drive, text}); }
  std::vector<std::pair<rt::Text, rt::Text>> sent;
};

drives::Drive Home(double freeBytes, double totalBytes = 60 * kGB) { return {u"/home", true, freeBytes, totalBytes}; }

// The warnings over the settings record, files in memory and a fake clock,
// started again as after a restart whenever the test asks.
class Warnings : public ::testing::Test {
 protected:
  Warnings() { Start(); }

  void Start() {
    warnings.emplace(setting, files, [this] { return now; });
    warnings->Bind(notices);
  }
  // A refresh with these figures, and a minute's tick.
  void Refresh(const std::vector<drives::Drive>& drives) {
    warnings->Update(drives);
    warnings->Tick(drives);
  }

  settings::typSetting setting;
  MemoryFiles files;
  RecordingNotices notices;
  std::int64_t now = kStart;
  std::optional<panel::LowSpaceWarnings> warnings;
};

TEST_F(Warnings, TheFirstCrossingIntoCriticalNotifiesOnceWithTheDrivesFigures) {
  Refresh({Home(20 * kGB)});
  EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Normal);
  Refresh({Home(5 * kGB)});
  EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Low);
  EXPECT_TRUE(notices.sent.empty());
  now += 60;
  Refresh({Home(1.2 * kGB)});
  EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Critical);
  ASSERT_EQ(notices.sent.size(), 1u);
  EXPECT_EQ(notices.sent[0].first, u"/home");
  EXPECT_EQ(notices.sent[0].second, u"/home の空き容量が残り 1.2GB（2%）です");
  // Less than a point further an hour later: nothing more.
  now += 3600;
  Refresh({Home(0.8 * kGB)});
  EXPECT_EQ(notices.sent.size(), 1u);
}

TEST_F(Warnings, ARestartWithTheDriveNotifiedAlreadySendsNothing) {
  Refresh({Home(1.2 * kGB)});
  ASSERT_EQ(notices.sent.size(), 1u);
  now += 120;
  Start();
  Refresh({Home(1.2 * kGB)});
  EXPECT_EQ(notices.sent.size(), 1u);
  EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Critical);
}

struct SilenceCase {
  const char* what;
  const char16_t* quiet;
  std::uint8_t notify;
  warnings::SpaceLevel level;
};

TEST_F(Warnings, AQuietDriveAndNotificationsOffSendNothing) {
  const SilenceCase cases[] = {
      {"quiet among others", u"/data,/home,/", 1, warnings::SpaceLevel::Normal},
      {"quiet alone", u"/home", 1, warnings::SpaceLevel::Normal},
      {"notifications off still colour", u"", 0, warnings::SpaceLevel::Critical},
      {"another drive quiet", u"/home/x,/hom", 1, warnings::SpaceLevel::Critical},
  };
  for (const SilenceCase& c : cases) {
    setting.Quiet = c.quiet;
    setting.Notify = c.notify;
    files.files.clear();
    notices.sent.clear();
    Start();
    Refresh({Home(1.2 * kGB)});
    EXPECT_EQ(warnings->LevelOf(u"/home"), c.level) << c.what;
    EXPECT_EQ(notices.sent.size(), c.notify == 1 && c.level != warnings::SpaceLevel::Normal ? 1u : 0u) << c.what;
  }
}

// Two hours of filling at 1 GB an hour: the tip says when the drive is full,
// the forecast of full within a day notifies once (free space drops less than
// a point of the drive's size after it), and both survive a restart.
TEST_F(Warnings, AForecastOfFullWithinADayShowsInTheTipAndNotifiesOnce) {
  setting.LowPercent = 0;
  setting.CriticalPercent = 0;
  for (int minute = 0; minute < 120; ++minute) {
    warnings->Tick({Home(25 * kGB - minute * kGB / 60, 600 * kGB)});
    now += 60;
  }
  EXPECT_EQ(warnings->TipOf(u"/home"), u"約23時間で満杯");
  ASSERT_EQ(notices.sent.size(), 1u);
  EXPECT_EQ(notices.sent[0].second, u"/home の空き容量が残り 24GB（4%）です。約1日で満杯");

  Start();
  EXPECT_TRUE(warnings->Tick({Home(23 * kGB, 600 * kGB)}));
  EXPECT_EQ(warnings->TipOf(u"/home"), u"約23時間で満杯");
  EXPECT_EQ(notices.sent.size(), 1u);
}

// Ten minutes of ticks, one a second: at most one write a minute.
TEST_F(Warnings, TheHistoryIsWrittenAtMostOnceAMinute) {
  for (int second = 0; second < 600; ++second) {
    warnings->Tick({Home(30 * kGB)});
    ++now;
  }
  EXPECT_LE(files.writes, 10);
  EXPECT_GE(files.writes, 9);
}

TEST_F(Warnings, TheHistoryOfADriveGoneIsDroppedAtTheNextStart) {
  warnings->Tick({Home(30 * kGB), {u"/media/stick", true, 1 * kGB, 8 * kGB}});
  now += 60;
  warnings->Tick({Home(30 * kGB), {u"/media/stick", true, 1 * kGB, 8 * kGB}});
  EXPECT_NE(files.files[std::u16string(warnings::kHistoryFile)].find("/media/stick"), std::string::npos);
  Start();
  now += 60;
  warnings->Tick({Home(30 * kGB)});
  const std::string history = files.files[std::u16string(warnings::kHistoryFile)];
  EXPECT_EQ(history.find("/media/stick"), std::string::npos);
  EXPECT_NE(history.find("/home"), std::string::npos);
}

TEST_F(Warnings, BrokenFilesAreDiscardedWithANoteOnStderr) {
  const std::pair<std::u16string_view, std::string> cases[] = {
      {warnings::kHistoryFile, "not a history"},
      {warnings::kHistoryFile, std::string(warnings::HistoryHeader()) + "/home\t12\n"},
      {warnings::kHistoryFile, std::string(warnings::HistoryHeader()) + "/home\t12\tx\n"},
      {warnings::kHistoryFile, std::string(warnings::HistoryHeader()) + "/home\t12\t5"},
      {warnings::kNoticesFile, "spacewarden notices 1\n/home\t2\t0\t0\t0\t0\t0\n"},
      {warnings::kNoticesFile, std::string("\0\xff", 2)},
  };
  for (const auto& [name, bytes] : cases) {
    files.files.clear();
    files.files[std::u16string(name)] = bytes;
    testing::internal::CaptureStderr();
    Start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("discarded the broken cache file " + rt::Utf8(name)), std::string::npos) << bytes;
    Refresh({Home(1.2 * kGB)});
    EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Critical);
  }
}

TEST(WarningCache, HistoryAndNoticesReadBackAsWritten) {
  std::string bytes(warnings::HistoryHeader());
  warnings::AppendSampleLine(bytes, "/home", {29'000'000, 3 * kGB});
  warnings::AppendSampleLine(bytes, rt::Utf8(u"/mnt/データ"), {29'000'001, 1 * kGB});
  const auto histories = warnings::ParseHistory(bytes);
  ASSERT_TRUE(histories);
  ASSERT_EQ(histories->size(), 2u);
  EXPECT_EQ((*histories)[1].first, u"/mnt/データ");
  EXPECT_EQ((*histories)[0].second.Samples().at(0).freeBytes, 3 * kGB);

  const std::vector<warnings::DriveNotices> notices{{u"C:", {true, 2.25, 1234}, {}}, {u"bad\tname", {true, 1, 1}, {}}};
  const auto read = warnings::ParseNotices(warnings::NoticesText(notices));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].drive, u"C:");
  EXPECT_TRUE((*read)[0].critical.sent);
  EXPECT_DOUBLE_EQ((*read)[0].critical.percent, 2.25);
  EXPECT_EQ((*read)[0].critical.at, 1234);
  EXPECT_FALSE((*read)[0].fullSoon.sent);
}

// Over the main window: the lines take their levels and tips, and a
// notification's "stop warning" writes the drive into `Quiet` at once.
TEST(MainWindowWarnings, LinesShowTheLevelAndQuietingADriveIsSavedAtOnce) {
  test::LoadedSettings settings("Quiet=/boot\r\n");
  test::TableDriveSource drives{{Home(1.2 * kGB), {u"/data", true, 50 * kGB, 100 * kGB}}};
  test::RecordingProgram program;
  test::FakeMainWindow view;
  MemoryFiles files;
  std::int64_t now = kStart;
  panel::LowSpaceWarnings warnings(settings.store.gSetting(), files, [&] { return now; });
  panel::MainWindow main(settings.store, drives, program, &warnings);
  main.Form_Load(view);
  EXPECT_EQ(view.slots.At(0).level, warnings::SpaceLevel::Critical);
  EXPECT_EQ(view.slots.At(1).level, warnings::SpaceLevel::Normal);
  ASSERT_EQ(view.notices.size(), 1u);

  drives.Drives()[1].freeBytes = 8 * kGB;
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.At(1).level, warnings::SpaceLevel::Low);

  main.QuietDrive(u"/home");
  EXPECT_EQ(settings.Stored("Quiet"), "/boot,/home");
  EXPECT_EQ(view.slots.At(0).level, warnings::SpaceLevel::Normal);
  main.QuietDrive(u"/home");
  EXPECT_EQ(settings.Stored("Quiet"), "/boot,/home");
  EXPECT_EQ(view.notices.size(), 1u);
}

}  // namespace
