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
#include "tests/support/message_capture.h"
#include "tests/support/table_drives.h"
#include "warnings/warning_cache.h"

namespace {

constexpr double kGB = 1024.0 * 1024 * 1024;
// A whole number of minutes, 30,000,000 times 60, so the tests begin on a minute boundary.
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
  // Appends and replacements both count, and clearing `files` does not reset it.
  int writes = 0;
};

class RecordingNotices final : public panel::NoticeView {
 public:
  void ShowNotice(const panel::Notice& notice) override { sent.push_back(notice); }
  void UpdateShownNotice(const panel::Notice& notice) override { updated.push_back(notice); }
  std::vector<panel::Notice> sent;
  std::vector<panel::Notice> updated;
};

// A trash that answers when the test says: what was asked is kept with its answer.
class FakeTrash final : public panel::DriveTrash {
 public:
  void Measure(const std::string& path, std::function<void(std::optional<std::uint64_t>)> done) override {
    measured.push_back(path);
    measures.push_back(std::move(done));
  }
  void Empty(const std::string& path, std::function<void(std::optional<rt::Text>)> done) override {
    emptied.push_back(path);
    empties.push_back(std::move(done));
  }
  std::vector<std::string> measured;
  std::vector<std::function<void(std::optional<std::uint64_t>)>> measures;
  std::vector<std::string> emptied;
  std::vector<std::function<void(std::optional<rt::Text>)>> empties;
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
  // Declared last, so it is destroyed before the files and notices it was given.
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
  EXPECT_EQ(notices.sent[0].drive, u"/home");
  EXPECT_EQ(notices.sent[0].text, u"/home の空き容量が残り 1.2GB（2%）です");
  EXPECT_EQ(notices.sent[0].level, warnings::SpaceLevel::Critical);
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
  EXPECT_EQ(notices.sent[0].text, u"/home の空き容量が残り 24GB（4%）です。約1日で満杯");
  EXPECT_EQ(notices.sent[0].level, warnings::SpaceLevel::Normal);

  Start();
  EXPECT_TRUE(warnings->Tick({Home(23 * kGB, 600 * kGB)}));
  EXPECT_EQ(warnings->TipOf(u"/home"), u"約23時間で満杯");
  EXPECT_EQ(notices.sent.size(), 1u);
}

// A low drive filling at 3 GB an hour is notified of as full within a day, at
// its level; when it turns critical, that notice tells the forecast too.
TEST_F(Warnings, ACriticalNoticeTellsTheForecastToo) {
  for (int minute = 0; minute < 120; ++minute) {
    warnings->Tick({Home(4 * kGB + (120 - minute) * kGB / 20, 600 * kGB)});
    now += 60;
  }
  ASSERT_FALSE(warnings->TipOf(u"/home").empty());
  ASSERT_EQ(notices.sent.size(), 1u);
  notices.sent.clear();
  Refresh({Home(1.2 * kGB, 600 * kGB)});
  ASSERT_FALSE(notices.sent.empty());
  EXPECT_EQ(notices.sent.back().text, u"/home の空き容量が残り 1.2GB（0%）です。" + warnings->TipOf(u"/home"));
  EXPECT_EQ(notices.sent.back().level, warnings::SpaceLevel::Critical);
}

// "明日まで通知しない": a critical drive sends nothing for a day, however far it
// falls and across a restart, other drives still do; a day later the warning
// still in force is notified again. A clock set back by more than a day ends
// the snooze too.
TEST_F(Warnings, ASnoozedDriveSendsNothingForADayAcrossARestart) {
  Refresh({Home(1.9 * kGB)});
  ASSERT_EQ(notices.sent.size(), 1u);
  warnings->Snooze(u"/home");
  now += 3600;
  Refresh({Home(0.5 * kGB), {u"/data", true, 0.5 * kGB, 60 * kGB}});
  ASSERT_EQ(notices.sent.size(), 2u);
  EXPECT_EQ(notices.sent[1].drive, u"/data");
  Start();
  now = kStart + panel::kSnoozeSeconds - 60;
  Refresh({Home(0.3 * kGB)});
  EXPECT_EQ(notices.sent.size(), 2u);
  EXPECT_EQ(warnings->LevelOf(u"/home"), warnings::SpaceLevel::Critical) << "the line still shows the level";
  now = kStart + panel::kSnoozeSeconds;
  Refresh({Home(0.3 * kGB)});
  ASSERT_EQ(notices.sent.size(), 3u);
  EXPECT_EQ(notices.sent[2].drive, u"/home");

  warnings->Snooze(u"/home");
  now -= 2 * panel::kSnoozeSeconds;
  Start();
  Refresh({Home(0.3 * kGB)});
  EXPECT_EQ(notices.sent.size(), 4u);
}

// A notices file of the form without the snooze still reads: a drive notified
// already is not notified again.
TEST_F(Warnings, ANoticesFileOfTheEarlierFormStillReads) {
  files.files[std::u16string(warnings::kNoticesFile)] =
      "spacewarden notices 1\n/home\t1\t2\t" + std::to_string(kStart) + "\t0\t0\t0\n";
  testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  now += 3600;
  Refresh({Home(1.2 * kGB)});
  EXPECT_TRUE(notices.sent.empty());
}

// Ten minutes of ticks, one a second: at most one write a minute.
TEST_F(Warnings, TheHistoryIsWrittenAtMostOnceAMinute) {
  for (int second = 0; second < 600; ++second) {
    warnings->Tick({Home(30 * kGB)});
    ++now;
  }
  EXPECT_LE(files.writes, 10);
  // The lower bound matters too: without it, a history that is never written would pass.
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

struct TrashCase {
  const char* what;
  std::optional<std::uint64_t> bytes;
  bool offered;
  const char16_t* text;
};

// The notice goes at once; the trash is measured meanwhile, and from 1 GB the
// notice is sent again in place with the figure and the action. The next
// notice of the drive offers it at once.
TEST_F(Warnings, ANoticeOffersToEmptyATrashOfAGigabyteOrMore) {
  const TrashCase cases[] = {
      {"a gigabyte", 1ULL << 30, true, u"/home の空き容量が残り 1.2GB（2%）です。ごみ箱に 1GB あります"},
      {"more", 3ULL << 29, true, u"/home の空き容量が残り 1.2GB（2%）です。ごみ箱に 1.5GB あります"},
      {"just under", (1ULL << 30) - 1, false, nullptr},
      {"empty", 0, false, nullptr},
      {"not measurable", std::nullopt, false, nullptr},
  };
  for (const TrashCase& c : cases) {
    FakeTrash trash;
    files.files.clear();
    notices.sent.clear();
    Start();
    warnings->UseTrash(trash);
    Refresh({Home(1.2 * kGB)});
    ASSERT_EQ(notices.sent.size(), 1u) << c.what;
    EXPECT_FALSE(notices.sent[0].emptyTrash) << c.what;
    ASSERT_EQ(trash.measured, std::vector<std::string>{"/home"}) << c.what;
    trash.measures[0](c.bytes);
    warnings->TakeTrashAnswers();
    EXPECT_EQ(warnings->TrashBytesOf(u"/home"), c.bytes.value_or(0)) << c.what;
    if (!c.offered) {
      EXPECT_EQ(notices.sent.size(), 1u) << c.what;
      continue;
    }
    ASSERT_EQ(notices.sent.size(), 2u) << c.what;
    EXPECT_EQ(notices.sent[1].text, c.text) << c.what;
    EXPECT_TRUE(notices.sent[1].emptyTrash) << c.what;
    EXPECT_EQ(notices.sent[1].level, warnings::SpaceLevel::Critical) << c.what;
    // The same figure again changes nothing; the next notice offers at once.
    now += 3600;
    Refresh({Home(0.3 * kGB)});
    ASSERT_EQ(notices.sent.size(), 3u) << c.what;
    EXPECT_TRUE(notices.sent[2].emptyTrash) << c.what;
    trash.measures[1](c.bytes);
    warnings->TakeTrashAnswers();
    EXPECT_EQ(notices.sent.size(), 3u) << c.what;
  }
}

// A drive put off while its trash was measured gets no notice from the figure.
TEST_F(Warnings, AFigureArrivingAfterASnoozeSendsNothing) {
  FakeTrash trash;
  warnings->UseTrash(trash);
  Refresh({Home(1.2 * kGB)});
  warnings->Snooze(u"/home");
  ASSERT_EQ(trash.measures.size(), 1u);
  trash.measures[0](5ULL << 30);
  warnings->TakeTrashAnswers();
  EXPECT_EQ(notices.sent.size(), 1u);
  EXPECT_EQ(warnings->TrashBytesOf(u"/home"), 5ULL << 30);
}

// "ごみ箱を空にする" asks first, naming the drive and the size: on No nothing is
// emptied; on Yes the drive's trash is. A failure is shown in a message box by
// the next tick and what is left measured again; once emptied, the notice the
// user still has no longer offers it. Each answer of the trash ticks the
// window, until its close.
TEST(MainWindowWarnings, EmptyingTheTrashTakesTheUsersYes) {
  test::LoadedSettings settings("");
  test::TableDriveSource drives{{Home(1.2 * kGB)}};
  test::RecordingProgram program;
  test::FakeMainWindow view;
  MemoryFiles files;
  FakeTrash trash;
  const test::MessageCapture messages;
  panel::LowSpaceWarnings warnings(settings.store.gSetting(), files, [] { return kStart; });
  warnings.UseTrash(trash);
  panel::MainWindow main(settings.store, drives, program, &warnings);
  main.Form_Load(view);
  ASSERT_EQ(trash.measures.size(), 1u);
  const int ticks = view.timerTicks;
  trash.measures[0](5ULL << 30);
  EXPECT_EQ(view.timerTicks, ticks + 1);
  main.Timer1_Timer();
  ASSERT_EQ(view.notices.size(), 2u);
  EXPECT_EQ(view.notices[1].second, u"/home の空き容量が残り 1.2GB（2%）です。ごみ箱に 5GB あります");

  view.confirms = false;
  main.EmptyTrashOf(u"/home");
  ASSERT_EQ(view.questions.size(), 1u);
  EXPECT_EQ(view.questions[0], u"/home のごみ箱を空にしますか？\nごみ箱の 5GB は元に戻せなくなります。");
  EXPECT_TRUE(trash.emptied.empty());

  view.confirms = true;
  main.EmptyTrashOf(u"/home");
  EXPECT_EQ(trash.emptied, std::vector<std::string>{"/home"});
  trash.empties[0](u"/home/.local/share/Trash/files/x: Permission denied");
  main.Timer1_Timer();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            u"/home のごみ箱を空にできませんでした: /home/.local/share/Trash/files/x: Permission denied");
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Stop);
  ASSERT_EQ(trash.measures.size(), 2u);
  trash.measures[1](3ULL << 30);
  main.Timer1_Timer();
  EXPECT_EQ(warnings.TrashBytesOf(u"/home"), 3ULL << 30);
  ASSERT_EQ(view.updates.size(), 1u);
  EXPECT_EQ(view.updates[0].second, u"/home の空き容量が残り 1.2GB（2%）です。ごみ箱に 3GB あります");

  main.EmptyTrashOf(u"/home");
  EXPECT_EQ(view.questions.back(), u"/home のごみ箱を空にしますか？\nごみ箱の 3GB は元に戻せなくなります。");
  trash.empties[1](std::nullopt);
  main.Timer1_Timer();
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(warnings.TrashBytesOf(u"/home"), 0u);
  ASSERT_EQ(view.updates.size(), 2u);
  EXPECT_EQ(view.updates[1].second, u"/home の空き容量が残り 1.2GB（2%）です");
  EXPECT_EQ(view.notices.size(), 2u);

  main.Form_Unload();
  const int ticksAtClose = view.timerTicks;
  warnings.EmptyTrash(u"/home");
  trash.empties[2](std::nullopt);
  EXPECT_EQ(view.timerTicks, ticksAtClose);
}

enum class Trend : unsigned char { None, Steady, Filling };

struct ClickCase {
  const char* what;
  Trend trend;    // of the two hours before, on a 600 GB drive, low
  bool critical;  // then down to 1.2 GB free
  const char16_t* clicked;
  const char* opens;
};

// A click on a drive's notice opens the drive's week on a graph when that
// notice told when the drive is full, and its usage view otherwise.
TEST_F(Warnings, AClickOnANoticeThatToldWhenTheDriveIsFullOpensItsGraph) {
  const ClickCase cases[] = {
      {"critical without a history", Trend::None, true, u"/home", "OpenUsage(/home)"},
      {"critical after a steady history", Trend::Steady, true, u"/home", "OpenUsage(/home)"},
      {"full within a day", Trend::Filling, false, u"/home", "OpenGraph(/home)"},
      {"critical with the forecast", Trend::Filling, true, u"/home", "OpenGraph(/home)"},
      {"a drive not notified of", Trend::Filling, true, u"/data", "OpenUsage(/data)"},
  };
  for (const ClickCase& c : cases) {
    files.files.clear();
    notices.sent.clear();
    Start();
    test::LoadedSettings settings("");
    test::TableDriveSource drives;
    test::RecordingProgram program;
    panel::MainWindow main(settings.store, drives, program, &*warnings);
    for (int minute = 0; c.trend != Trend::None && minute < 120; ++minute) {
      const double fill = c.trend == Trend::Filling ? (120 - minute) * kGB / 20 : 0;
      warnings->Tick({Home(4 * kGB + fill, 600 * kGB), {u"/data", true, 500 * kGB, 600 * kGB}});
      now += 60;
    }
    if (c.critical) Refresh({Home(1.2 * kGB, 600 * kGB)});
    ASSERT_FALSE(notices.sent.empty()) << c.what;
    main.NoticeClicked(c.clicked);
    EXPECT_EQ(program.calls, std::vector<std::string>{c.opens}) << c.what;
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

  const std::vector<warnings::DriveNotices> notices{{u"C:", {true, 2.25, 1234}, {}, 98765},
                                                    {u"bad\tname", {true, 1, 1}, {}, 0}};
  const auto read = warnings::ParseNotices(warnings::NoticesText(notices));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0].drive, u"C:");
  EXPECT_TRUE((*read)[0].critical.sent);
  EXPECT_DOUBLE_EQ((*read)[0].critical.percent, 2.25);
  EXPECT_EQ((*read)[0].critical.at, 1234);
  EXPECT_FALSE((*read)[0].fullSoon.sent);
  EXPECT_EQ((*read)[0].snoozedUntil, 98765);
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

  // The tray icon followed: the worst level and the low drives, told once a change.
  main.Timer1_Timer();
  const std::vector<panel::TrayState> told{
      {warnings::SpaceLevel::Critical, u"Spacewarden\n/home: 残りわずか"},
      {warnings::SpaceLevel::Critical, u"Spacewarden\n/home: 残りわずか\n/data: 少ない"},
      {warnings::SpaceLevel::Low, u"Spacewarden\n/data: 少ない"},
  };
  EXPECT_EQ(view.trayStates, told);
  main.QuietDrive(u"/home");
  EXPECT_EQ(settings.Stored("Quiet"), "/boot,/home");
  EXPECT_EQ(view.notices.size(), 1u);

  // "明日まで通知しない" reaches the warnings: /data falls to critical, silently.
  main.SnoozeDrive(u"/data");
  now += 3600;
  drives.Drives()[1].freeBytes = 1 * kGB;
  main.Timer1_Timer();
  EXPECT_EQ(view.slots.At(1).level, warnings::SpaceLevel::Critical);
  EXPECT_EQ(view.notices.size(), 1u);
}

}  // namespace
