#pragma once
// The system clock as the program reads it: the local date and time now, and
// today without a time of day. Tests replace the clock to fix "now".

#include <functional>

#include "runtime/date.h"

namespace platform {

using Clock = std::function<rt::Date()>;

// The local date and time now, from the clock in force.
rt::Date Now();
// Now without its time of day.
rt::Date Today();

// The system's own local clock, to the second.
rt::Date SystemNow();

// Replaces the clock and returns the one that was in force; an empty clock
// returns to the system's.
Clock SetClock(Clock clock);

}  // namespace platform
