#pragma once
// When a drive's warning is worth a desktop notification: once when it starts,
// again only after a real further drop, never over and over for a drive that is
// not changing.

#include <cstdint>

namespace warnings {

// What the rule remembers of one drive's warning; kept across restarts, so a
// drive that was warned of is not warned of again at every start.
struct NoticeMemory final {
  bool sent = false;    // a notification went out for the warning in force
  double percent = 0;   // free space (% of the size) at the last one
  std::int64_t at = 0;  // when it went out, seconds of the clock

  bool operator==(const NoticeMemory&) const = default;
};

// A further notification waits for this much further drop and this long.
inline constexpr double kFurtherDropPoints = 1;
inline constexpr std::int64_t kFurtherWaitSeconds = 10 * 60;

// Decides for one look at the drive at `now` (seconds) whether a notification
// goes out, and remembers it: the first look with the warning in force sends;
// then a further one only when free space fell at least kFurtherDropPoints
// below the last one's and kFurtherWaitSeconds have passed; a look without the
// warning forgets, so the next warning sends again. A clock set back starts the
// wait afresh rather than holding notifications off until it catches up.
bool ShouldNotify(NoticeMemory& memory, bool warning, double percent, std::int64_t now);

}  // namespace warnings
