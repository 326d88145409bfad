#include "window/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace window::placement {
namespace {

// The start of a span of `length` moved by the least distance into the range
// [low, low + room]; a span longer than the range starts at its low end.
int IntoRange(int start, int length, int low, int room) {
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

// The place at which `window` lies wholly on `screen`, nearest to where it is.
Point FittedInto(const Rect& window, const Rect& screen) {
  return {IntoRange(window.left, window.width, screen.left, screen.width),
          IntoRange(window.top, window.height, screen.top, screen.height)};
}

std::int64_t SquaredDistance(Point a, Point b) {
  const std::int64_t dx = std::int64_t{a.x} - b.x;
  const std::int64_t dy = std::int64_t{a.y} - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

bool IsWhollyOn(const Rect& window, const Rect& screen) {
  return window.left >= screen.left && window.top >= screen.top &&
         std::int64_t{window.left} + window.width <= std::int64_t{screen.left} + screen.width &&
         std::int64_t{window.top} + window.height <= std::int64_t{screen.top} + screen.height;
}

std::optional<std::size_t> ScreenUnder(Point point, std::span<const Rect> screens) {
  std::optional<std::size_t> nearest;
  std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // The nearest point of the screen: the point itself when the screen is under it.
    const Point closest = FittedInto({point.x, point.y, 1, 1}, screens[i]);
    const std::int64_t distance = SquaredDistance(point, closest);
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

Point OnNearestScreen(const Rect& window, std::span<const Rect> screens) {
  const Point here{window.left, window.top};
  if (std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return IsWhollyOn(window, s); })) return here;
  Point best = here;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (const Rect& screen : screens) {
    const Point fitted = FittedInto(window, screen);
    const std::int64_t distance = SquaredDistance(here, fitted);
    if (distance < bestDistance) {
      best = fitted;
      bestDistance = distance;
    }
  }
  return best;
}

Point BackInsideAfterGrowth(const Rect& before, const Rect& after, std::span<const Rect> screens) {
  const Point here{after.left, after.top};
  const auto holder = std::find_if(screens.begin(), screens.end(), [&](const Rect& s) { return IsWhollyOn(before, s); });
  if (holder == screens.end() || IsWhollyOn(after, *holder)) return here;
  return FittedInto(after, *holder);
}

}  // namespace window::placement
