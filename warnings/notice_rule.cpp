/*
 * Gates repeat notifications through a memory the caller owns and this updates in place.
 */
#include "warnings/notice_rule.h"

namespace warnings {

bool ShouldNotify(NoticeMemory& memory, bool warning, double percent, std::int64_t now) {
  if (!warning) {
    memory = {};
    return false;
  }
  if (memory.sent) {
    if (now < memory.at) memory.at = now;
    // After a notice at 5%, 4.5% stays silent.
    if (percent > memory.percent - kFurtherDropPoints || now - memory.at < kFurtherWaitSeconds) return false;
  }
  memory = {true, percent, now};
  return true;
}

}  // namespace warnings
