#include "platform/alarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>

#include "platform/background_thread.h"

namespace platform {
namespace {

// A timer descriptor of the monotonic clock, which the steady clock reads, and
// a thread that waits in read() until it expires. The thread holds a share of
// the timer, so it may end after the alarm.
struct Timer {
  Timer(int descriptor, std::function<void()> function) : fd(descriptor), ring(std::move(function)) {}
  ~Timer() { ::close(fd); }

  // Arms the timer for `at` on the monotonic clock; a zero time disarms it.
  void Arm(const timespec& at) const {
    itimerspec expiry{};
    expiry.it_value = at;
    ::timerfd_settime(fd, TFD_TIMER_ABSTIME, &expiry, nullptr);
  }

  void WaitAndRing() {
    for (;;) {
      std::uint64_t expiries = 0;
      if (::read(fd, &expiries, sizeof expiries) < 0 && errno != EINTR && errno != EAGAIN) return;
      std::unique_lock<std::mutex> lock(mutex);
      if (stopped) return;
      if (expiries == 0) continue;
      ringing = true;
      lock.unlock();
      ring();
      lock.lock();
      ringing = false;
      rung.notify_all();
    }
  }

  const int fd;
  const std::function<void()> ring;
  std::mutex mutex;
  std::condition_variable rung;
  bool ringing = false;
  bool stopped = false;
};

class SystemAlarm final : public Alarm {
 public:
  explicit SystemAlarm(std::shared_ptr<Timer> timer) : timer_(std::move(timer)) {}

  ~SystemAlarm() override {
    std::unique_lock<std::mutex> lock(timer_->mutex);
    timer_->stopped = true;
    // Expires at once, so the waiting thread wakes, sees the stop and ends.
    timer_->Arm(timespec{0, 1});
    timer_->rung.wait(lock, [this] { return !timer_->ringing; });
  }

  void Set(TimePoint at) override {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    // A time at or before the clock's start is long past; zero would disarm.
    const std::int64_t nanoseconds = since > 0 ? since : 1;
    timer_->Arm(
        timespec{static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)});
  }

  void Cancel() override { timer_->Arm(timespec{0, 0}); }

 private:
  const std::shared_ptr<Timer> timer_;
};

}  // namespace

std::unique_ptr<Alarm> MakeSystemAlarm(std::function<void()> ring) {
  const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  if (fd < 0) return nullptr;
  auto timer = std::make_shared<Timer>(fd, std::move(ring));
  if (!StartBackgroundThread("drive alarm", [timer] { timer->WaitAndRing(); })) return nullptr;
  return std::make_unique<SystemAlarm>(std::move(timer));
}

}  // namespace platform
