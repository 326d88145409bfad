// The drive panel over the drive reader, with drives whose figure calls the test
// holds: a held call hangs, as statvfs on a dead share does, until the test lets
// it go. Time moves only when the test moves it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "drives/ledger.h"
#include "drives/reader.h"
#include "panel/capacity_text.h"
#include "panel/drive_panel.h"
#include "platform/drives_system.h"
#include "tests/support/recording_slots.h"

namespace {

using namespace std::chrono_literals;

// Generous bound for what happens at once on the readers' threads; reached only
// when the behaviour under test is broken.
constexpr auto kPatience = 10s;

class ManualClock final : public drives::ReaderClock {
 public:
  TimePoint Now() const override { return TimePoint(std::chrono::nanoseconds(now_.load())); }
  // Time moves only by Advance, which notifies nobody: look again soon.
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint until) const override {
    {
      const std::lock_guard<std::mutex> waiting(waitMutex_);
      waitingUntil_ = until;
      waitChanged_.notify_all();
    }
    wake.wait_for(lock, 1ms);
  }
  // Waits until a thread waits for a time still to come: the reader between
  // rounds, its round over, once the load is done.
  bool WaitForAWaitBeyondNow() {
    std::unique_lock<std::mutex> waiting(waitMutex_);
    return waitChanged_.wait_for(waiting, kPatience, [this] { return waitingUntil_ > Now(); });
  }
  std::unique_ptr<platform::Alarm> MakeAlarm(std::function<void()> ring) const override {
    return std::make_unique<Alarm>(alarms_, std::move(ring));
  }
  // Moves time on and rings, on the calling thread, every alarm that has come due.
  void Advance(std::chrono::nanoseconds by) {
    now_ += by.count();
    for (const std::function<void()>& ring : alarms_->TakeDue(Now())) ring();
  }

 private:
  // The alarms made, each with the time it is set for, if any.
  struct Alarms {
    struct Set {
      std::function<void()> ring;
      std::optional<TimePoint> at;
    };
    std::vector<std::function<void()>> TakeDue(TimePoint now) {
      const std::lock_guard<std::mutex> lock(mutex);
      std::vector<std::function<void()>> due;
      for (auto& [alarm, set] : alarms) {
        if (set.at && *set.at <= now) {
          set.at.reset();
          due.push_back(set.ring);
        }
      }
      return due;
    }
    std::mutex mutex;
    std::map<const void*, Set> alarms;
  };

  class Alarm final : public platform::Alarm {
   public:
    Alarm(std::shared_ptr<Alarms> alarms, std::function<void()> ring) : alarms_(std::move(alarms)) {
      const std::lock_guard<std::mutex> lock(alarms_->mutex);
      alarms_->alarms[this].ring = std::move(ring);
    }
    ~Alarm() override {
      const std::lock_guard<std::mutex> lock(alarms_->mutex);
      alarms_->alarms.erase(this);
    }
    void Set(TimePoint at) override { SetFor(at); }
    void Cancel() override { SetFor(std::nullopt); }

   private:
    void SetFor(std::optional<TimePoint> at) {
      const std::lock_guard<std::mutex> lock(alarms_->mutex);
      alarms_->alarms[this].at = at;
    }
    const std::shared_ptr<Alarms> alarms_;
  };

  std::atomic<std::int64_t> now_{1'000'000'000};
  const std::shared_ptr<Alarms> alarms_ = std::make_shared<Alarms>();
  mutable std::mutex waitMutex_;
  mutable std::condition_variable waitChanged_;
  mutable TimePoint waitingUntil_{};
};

struct HeldDrive {
  double freeBytes = 0;
  std::chrono::milliseconds takes{0};  // clock time one call takes
  bool held = false;
  int calls = 0;  // calls begun
};

// Drives listed once, in path order, each answering with its free bytes.
class HeldDriveCalls final : public platform::DriveCalls {
 public:
  HeldDriveCalls(std::shared_ptr<ManualClock> clock, std::map<std::string, HeldDrive> drives)
      : clock_(std::move(clock)), drives_(std::move(drives)) {}

  bool ListDrives(std::vector<platform::DriveName>& names) override {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (listed_) return false;
    listed_ = true;
    for (const auto& [path, drive] : drives_) names.push_back({rt::FromUtf8(path), path});
    return true;
  }

  bool ReadFigures(const platform::DriveName& name, platform::DriveFigures& figures) override {
    std::unique_lock<std::mutex> lock(mutex_);
    HeldDrive& drive = drives_.at(name.path);
    ++drive.calls;
    changed_.notify_all();
    clock_->Advance(drive.takes);
    changed_.wait(lock, [&] { return !drive.held; });
    figures = {drive.freeBytes, kTotalBytes};
    return true;
  }

  void Hold(const std::string& path) {
    Change([&] { drives_.at(path).held = true; });
  }
  void LetGo(const std::string& path) {
    Change([&] { drives_.at(path).held = false; });
  }
  void LetAllGo() {
    Change([&] {
      for (auto& [path, drive] : drives_) drive.held = false;
    });
  }
  void SetFree(const std::string& path, double bytes) {
    Change([&] { drives_.at(path).freeBytes = bytes; });
  }

  int Calls(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return drives_.at(path).calls;
  }
  // Waits until `path` has been asked `count` times in all.
  bool WaitForCalls(const std::string& path, int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return drives_.at(path).calls >= count; });
  }

  static constexpr double kTotalBytes = 1e12;

 private:
  template <typename F>
  void Change(F change) {
    const std::lock_guard<std::mutex> lock(mutex_);
    change();
    changed_.notify_all();
  }

  const std::shared_ptr<ManualClock> clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, HeldDrive> drives_;
  bool listed_ = false;
};

constexpr double kGigabyte = 1024.0 * 1024 * 1024;

rt::Text Line(const char* path, double gigabytes) {
  return panel::F_GetDiskCaption(rt::FromUtf8(path), u"", 0, gigabytes * kGigabyte, HeldDriveCalls::kTotalBytes);
}

using Lines = std::vector<rt::Text>;

// The ticks the reader gives the window thread, as its front end would post them.
class TickCount {
 public:
  void Add() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  int Count() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }
  bool WaitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return count_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// Drives /a, /b, /c and /z. /z is asked last in every round and never changes, so
// its n-th call shows that everything before it in that round has been read.
class HungDriveTest : public ::testing::Test {
 protected:
  void TearDown() override { calls->LetAllGo(); }

  // The load sequence's first refresh.
  void Load() {
    reader.emplace(calls, clock);
    reader->SetTicker([this] { ticks.Add(); });
    panel.emplace(panel::NameSettings{drive, name, nameCheck}, *reader, slots);
    Refresh();
  }
  void Refresh() { panel->S_SetDisk(0); }
  // Whether a step run on a thread of its own comes back while a held call still
  // hangs; if not, every call is let go so that the step can end.
  bool Returns(std::future<void>& run) {
    if (run.wait_for(kPatience) == std::future_status::ready) return true;
    calls->LetAllGo();
    return false;
  }
  bool TickReturns() {
    auto tick = std::async(std::launch::async, [this] { Refresh(); });
    return Returns(tick);
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<HeldDriveCalls> calls = std::make_shared<HeldDriveCalls>(
      clock, std::map<std::string, HeldDrive>{
                 {"/a", {1 * kGigabyte}}, {"/b", {2 * kGigabyte}}, {"/c", {3 * kGigabyte}}, {"/z", {9 * kGigabyte}}});
  // No drive list and no names: every drive gets its letter line.
  rt::Text drive;
  rt::Text name;
  std::uint8_t nameCheck = 0;
  test::RecordingSlots slots;
  TickCount ticks;
  std::optional<drives::DriveReader> reader;
  std::optional<panel::DrivePanel> panel;
};

TEST_F(HungDriveTest, HungDriveLosesItsLineAtTheDeadlineWhileTheOthersRefreshAndComesBackWhenItAnswers) {
  Load();
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 1), Line("/b", 2), Line("/c", 3), Line("/z", 9)}));

  calls->Hold("/b");
  calls->SetFree("/a", 11 * kGigabyte);
  calls->SetFree("/c", 13 * kGigabyte);
  clock->Advance(drives::kReadInterval);
  ASSERT_TRUE(calls->WaitForCalls("/b", 2));
  // Asked less than the deadline ago, /b keeps its last figures.
  ASSERT_TRUE(TickReturns());
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 11), Line("/b", 2), Line("/c", 3), Line("/z", 9)}));

  clock->Advance(drives::kFigureDeadline);
  ASSERT_TRUE(TickReturns());
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 11), Line("/c", 3), Line("/z", 9)}));

  // A fresh reader goes on with the others at once, then once a second.
  ASSERT_TRUE(calls->WaitForCalls("/z", 2));
  ASSERT_TRUE(TickReturns());
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 11), Line("/c", 13), Line("/z", 9)}));
  for (int round = 3; round <= 5; ++round) {
    calls->SetFree("/c", (10 + round) * kGigabyte);
    clock->Advance(drives::kReadInterval);
    ASSERT_TRUE(calls->WaitForCalls("/z", round));
    ASSERT_TRUE(TickReturns());
    EXPECT_EQ(slots.lines, (Lines{Line("/a", 11), Line("/c", 10 + round), Line("/z", 9)}));
  }
  EXPECT_EQ(calls->Calls("/b"), 2) << "a call was made while the first still hung";

  // Its answer comes in when the call returns; the next round asks it again.
  calls->SetFree("/b", 12 * kGigabyte);
  calls->LetGo("/b");
  for (int round = 6; calls->Calls("/b") < 3 && round < 100; ++round) {
    clock->Advance(drives::kReadInterval);
    ASSERT_TRUE(calls->WaitForCalls("/z", round));
  }
  ASSERT_EQ(calls->Calls("/b"), 3);
  ASSERT_TRUE(TickReturns());
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 11), Line("/b", 12), Line("/c", 15), Line("/z", 9)}));
}

// The reader is the refresh's only clock: it ticks the window thread after a
// round that read something new, once until the window has taken it, after a
// minute of quiet rounds, and when a call overruns its deadline, which the
// reader stuck in it cannot tell.
TEST_F(HungDriveTest, TicksOnlyForSomethingNewOnceAMinuteAndAtADeadline) {
  // One round, waited for until it is over and the reader waits for the next.
  const auto round = [this] {
    clock->Advance(drives::kReadInterval);
    return clock->WaitForAWaitBeyondNow();
  };
  Load();
  EXPECT_EQ(ticks.Count(), 1) << "the first round lists the drives";

  for (int number = 2; number <= 3; ++number) ASSERT_TRUE(round());
  EXPECT_EQ(ticks.Count(), 1) << "a tick with nothing new";

  calls->SetFree("/c", 13 * kGigabyte);
  ASSERT_TRUE(round());
  EXPECT_EQ(ticks.Count(), 2);
  // Until the window thread takes it, more news gives no second tick.
  calls->SetFree("/c", 14 * kGigabyte);
  ASSERT_TRUE(round());
  ASSERT_TRUE(round());
  EXPECT_EQ(ticks.Count(), 2);
  Refresh();
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 1), Line("/b", 2), Line("/c", 14), Line("/z", 9)}));

  // The minute's round after the last tick (round 4) ticks with nothing new.
  for (int number = 7; number < 4 + drives::kQuietRounds; ++number) ASSERT_TRUE(round());
  EXPECT_EQ(ticks.Count(), 2) << "a tick before a minute of rounds";
  ASSERT_TRUE(round());
  EXPECT_EQ(ticks.Count(), 3);
  Refresh();

  // A hung call: the alarm rings at its deadline, not before, and the window
  // thread then finds the drive unreadable.
  calls->Hold("/b");
  const int asked = calls->Calls("/b");
  clock->Advance(drives::kReadInterval);
  ASSERT_TRUE(calls->WaitForCalls("/b", asked + 1));
  clock->Advance(drives::kFigureDeadline - 1ms);
  EXPECT_EQ(ticks.Count(), 3);
  clock->Advance(1ms);
  EXPECT_EQ(ticks.Count(), 4);
  Refresh();
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 1), Line("/c", 14), Line("/z", 9)}));
}

// A call that hangs after a slow one has the whole deadline of its own, though
// the round's alarm was set for the first call's.
TEST_F(HungDriveTest, ACallAfterASlowOneIsGivenItsOwnDeadline) {
  calls = std::make_shared<HeldDriveCalls>(
      clock,
      std::map<std::string, HeldDrive>{
          {"/a", {1 * kGigabyte, 300ms}}, {"/b", {2 * kGigabyte}}, {"/c", {3 * kGigabyte}}, {"/z", {9 * kGigabyte}}});
  Load();
  Refresh();
  const int before = ticks.Count();
  calls->Hold("/b");
  clock->Advance(drives::kReadInterval);
  ASSERT_TRUE(calls->WaitForCalls("/b", 2));
  // The first call's deadline: /b has been out for 200 ms of its 500.
  clock->Advance(200ms);
  EXPECT_EQ(ticks.Count(), before);
  clock->Advance(drives::kFigureDeadline - 200ms - 1ms);
  EXPECT_EQ(ticks.Count(), before);
  clock->Advance(1ms);
  EXPECT_EQ(ticks.Count(), before + 1);
  Refresh();
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 1), Line("/c", 3), Line("/z", 9)}));
}

TEST_F(HungDriveTest, FirstLayoutShowsEveryDriveThatAnswersWithinTheDeadline) {
  const auto slowButInTime = std::chrono::duration_cast<std::chrono::milliseconds>(drives::kFigureDeadline) - 100ms;
  calls =
      std::make_shared<HeldDriveCalls>(clock, std::map<std::string, HeldDrive>{{"/a", {1 * kGigabyte}},
                                                                               {"/b", {2 * kGigabyte, 0ms, true}},
                                                                               {"/c", {3 * kGigabyte, slowButInTime}},
                                                                               {"/z", {9 * kGigabyte}}});
  auto load = std::async(std::launch::async, [this] { Load(); });
  ASSERT_TRUE(calls->WaitForCalls("/b", 1));
  clock->Advance(drives::kFigureDeadline);
  ASSERT_TRUE(Returns(load)) << "the first refresh waited for the hung drive";
  EXPECT_EQ(slots.lines, (Lines{Line("/a", 1), Line("/c", 3), Line("/z", 9)}));
}

}  // namespace
