#include "platform/alarm.h"

#include <windows.h>

#include <utility>

namespace platform {
namespace {

// A timer of the process's thread pool: its callback runs on a pool thread, and
// closing it can wait for a callback under way.
class SystemAlarm final : public Alarm {
 public:
  explicit SystemAlarm(std::function<void()> ring) : ring_(std::move(ring)) {}

  bool Create() {
    timer_ = ::CreateThreadpoolTimer(&SystemAlarm::Rings, this, nullptr);
    return timer_ != nullptr;
  }

  ~SystemAlarm() override {
    if (timer_ == nullptr) return;
    Cancel();
    ::WaitForThreadpoolTimerCallbacks(timer_, TRUE);
    ::CloseThreadpoolTimer(timer_);
  }

  void Set(TimePoint at) override {
    // A due time below zero counts from now in units of 100 ns; zero, an
    // absolute time long past, rings at once.
    const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(at - std::chrono::steady_clock::now());
    ULARGE_INTEGER due;
    due.QuadPart = static_cast<ULONGLONG>(wait.count() > 0 ? -(wait.count() / 100) : 0);
    FILETIME dueTime{due.LowPart, due.HighPart};
    ::SetThreadpoolTimer(timer_, &dueTime, 0, 0);
  }

  void Cancel() override { ::SetThreadpoolTimer(timer_, nullptr, 0, 0); }

 private:
  static void CALLBACK Rings(PTP_CALLBACK_INSTANCE, void* alarm, PTP_TIMER) {
    static_cast<SystemAlarm*>(alarm)->ring_();
  }

  const std::function<void()> ring_;
  PTP_TIMER timer_ = nullptr;
};

}  // namespace

std::unique_ptr<Alarm> MakeSystemAlarm(std::function<void()> ring) {
  auto alarm = std::make_unique<SystemAlarm>(std::move(ring));
  if (!alarm->Create()) return nullptr;
  return alarm;
}

}  // namespace platform
