#pragma once
// A deadline kept outside the program's threads. Once set, an alarm rings – runs
// its function on a thread of the alarm's – when the time comes, unless it is
// set again or cancelled first. The system's alarm wakes no thread to be set or
// cancelled, so one that never comes due costs an idle program nothing: the
// drive reader sets one while a round's calls are out, and only a round that
// overruns its deadline is heard of.

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

class Alarm {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Ending an alarm cancels it and waits for a ring under way, so the ring must
  // not wait for the thread that ends the alarm.
  virtual ~Alarm() = default;
  // Rings once at `at` (at once when it has passed), in place of any time set before.
  virtual void Set(TimePoint at) = 0;
  // No ring until the next Set; a ring already begun still runs to its end.
  virtual void Cancel() = 0;
};

// An alarm on the machine's steady clock that runs `ring`; null when the system
// gives no timer or thread for it.
std::unique_ptr<Alarm> MakeSystemAlarm(std::function<void()> ring);

}  // namespace platform
