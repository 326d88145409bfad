// The alarm against the system's own clock: a time already past rings at once,
// so nothing here waits for time to pass; what must not ring is set an hour out,
// where a fault would show as a ring counted before the test ends.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include "platform/alarm.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous bound for a ring due now; reached only when the alarm is broken.
constexpr auto kPatience = 10s;

class Rings {
 public:
  void Ring() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  bool WaitFor(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return count_ >= count; });
  }
  int Count() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

TEST(Alarm, RingsOncePerSetTimeThatComesAndNotForOneReplacedOrCancelled) {
  Rings rings;
  const std::unique_ptr<platform::Alarm> alarm = platform::MakeSystemAlarm([&rings] { rings.Ring(); });
  ASSERT_NE(alarm, nullptr);

  alarm->Set(Clock::now());
  ASSERT_TRUE(rings.WaitFor(1));
  alarm->Set(Clock::now() - 1h);  // long past: at once as well
  ASSERT_TRUE(rings.WaitFor(2));
  alarm->Set(Clock::time_point{});  // the clock's own start
  ASSERT_TRUE(rings.WaitFor(3));

  // A time set again replaces the earlier one; a cancelled one never comes.
  alarm->Set(Clock::now() + 1h);
  alarm->Set(Clock::now());
  ASSERT_TRUE(rings.WaitFor(4));
  alarm->Set(Clock::now() + 1h);
  alarm->Cancel();
  alarm->Set(Clock::now());
  ASSERT_TRUE(rings.WaitFor(5));
  EXPECT_EQ(rings.Count(), 5);
}

// Ending the alarm neither rings it nor waits for its time; a ring under way is
// waited for, so what the ring uses may go as soon as the alarm has.
TEST(Alarm, EndsAtOnceAndWaitsForARingUnderWay) {
  Rings rings;
  auto idle = platform::MakeSystemAlarm([&rings] { rings.Ring(); });
  ASSERT_NE(idle, nullptr);
  idle->Set(Clock::now() + 1h);
  idle.reset();
  EXPECT_EQ(rings.Count(), 0);

  std::mutex mutex;
  std::condition_variable changed;
  bool begun = false;
  bool released = false;
  bool finished = false;
  auto alarm = platform::MakeSystemAlarm([&] {
    std::unique_lock<std::mutex> lock(mutex);
    begun = true;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    finished = true;
  });
  ASSERT_NE(alarm, nullptr);
  alarm->Set(Clock::now());
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, kPatience, [&] { return begun; }));
  }
  // While the ring is held, the end does not return: one that did not wait
  // would be back long before the ring is let go.
  auto end = std::async(std::launch::async, [&] {
    alarm.reset();
    const std::lock_guard<std::mutex> lock(mutex);
    return finished;
  });
  EXPECT_EQ(end.wait_for(200ms), std::future_status::timeout);
  {
    const std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
  ASSERT_EQ(end.wait_for(kPatience), std::future_status::ready);
  EXPECT_TRUE(end.get());
}

}  // namespace
