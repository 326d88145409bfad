/*
 * Serves the local time from a replaceable clock guarded by one mutex, falling back to SystemNow
 * while none is set.
 */
#include "platform/clock.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex& ClockMutex() {
  static std::mutex mutex;
  return mutex;
}

Clock& ClockInForce() {
  static Clock clock;
  return clock;
}

}  // namespace

rt::Date Now() {
  Clock clock;
  {
    const std::lock_guard<std::mutex> lock(ClockMutex());
    // Copied so that the clock runs unlocked; one calling SetClock would otherwise deadlock.
    clock = ClockInForce();
  }
  return clock ? clock() : SystemNow();
}

rt::Date Today() { return Now().WithoutTime(); }

Clock SetClock(Clock clock) {
  const std::lock_guard<std::mutex> lock(ClockMutex());
  return std::exchange(ClockInForce(), std::move(clock));
}

}  // namespace platform
