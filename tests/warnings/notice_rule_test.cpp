/*
 * Plays short histories of a drive through ShouldNotify and checks after which looks a notice goes
 * out. One NoticeMemory is carried through each history, so every answer depends on the looks
 * before it and their order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "warnings/notice_rule.h"

namespace {

using warnings::NoticeMemory;
using warnings::ShouldNotify;

struct Look {
  std::int64_t at;  // seconds
  bool warning;
  double percent;
  bool sends;
};

struct RuleCase {
  const char* what;
  // Empty braces mean nothing was notified yet; a filled one stands for a restart, holding the
  // flag, the percent and the time in seconds of the last notice.
  NoticeMemory start;
  std::vector<Look> looks;
};

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kStart = 1'800'000'000;

TEST(ShouldNotify, OncePerRealDrop) {
  // The drop is measured from the last notice, not from the last look: after notices at 4.5 and
  // 3.5, a look at 3.0 is only half a point down and stays quiet, however long the wait.
  const RuleCase cases[] = {
      {"first crossing sends, staying sends nothing",
       {},
       {{kStart, true, 4.5, true},
        {kStart + 60 * kMinute, true, 4.5, false},
        {kStart + 90 * kMinute, true, 4.0, false}}},
      {"a further point after ten minutes sends again",
       {},
       {{kStart, true, 4.5, true},
        {kStart + 10 * kMinute, true, 3.5, true},
        {kStart + 30 * kMinute, true, 3.0, false}}},
      {"a further point within ten minutes waits",
       {},
       {{kStart, true, 4.5, true}, {kStart + 9 * kMinute, true, 2.0, false}, {kStart + 10 * kMinute, true, 2.0, true}}},
      {"less than a point in a long time sends nothing",
       {},
       {{kStart, true, 4.5, true}, {kStart + 600 * kMinute, true, 3.6, false}}},
      {"leaving and coming back sends again",
       {},
       {{kStart, true, 4.5, true}, {kStart + kMinute, false, 7, false}, {kStart + 2 * kMinute, true, 4.9, true}}},
      {"a restart with the drive notified already sends nothing",
       {true, 4.5, kStart - 5 * kMinute},
       {{kStart, true, 4.5, false}, {kStart + 20 * kMinute, true, 4.0, false}}},
      {"a restart after a real drop sends", {true, 4.5, kStart - 60 * kMinute}, {{kStart, true, 3.0, true}}},
      {"clock set back a day starts the wait afresh",
       {},
       {{kStart, true, 4.5, true},
        {kStart - 1440 * kMinute, true, 3.0, false},
        {kStart - 1430 * kMinute, true, 3.0, true}}},
      {"no warning sends nothing", {}, {{kStart, false, 50, false}}},
  };
  for (const RuleCase& c : cases) {
    // A copy, because the table is const and the call has to update the memory between looks.
    NoticeMemory memory = c.start;
    for (std::size_t i = 0; i < c.looks.size(); ++i) {
      const Look& look = c.looks[i];
      EXPECT_EQ(ShouldNotify(memory, look.warning, look.percent, look.at), look.sends) << c.what << ", look " << i;
    }
  }
}

}  // namespace
