/*
 * Checks the system clock by bracketing its reading between two from the C library, so a second
 * that ticks over meanwhile does no harm.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

// The local time now as the C library reads it, whole seconds.
rt::Date LibraryNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm local = *std::localtime(&now);
  return rt::Date::FromParts({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                             {local.tm_hour, local.tm_min, local.tm_sec});
}

TEST(SystemClock, IsTheLocalTimeToTheSecond) {
  const rt::Date before = LibraryNow();
  const rt::Date now = platform::SystemNow();
  const rt::Date after = LibraryNow();
  // Serials count days, so a second is 1/86400; half of one absorbs rounding.
  const double second = 1.0 / 86400.0;
  EXPECT_GE(now.Serial(), before.Serial() - second / 2);
  EXPECT_LE(now.Serial(), after.Serial() + second / 2);
}

}  // namespace
