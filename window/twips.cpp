#include "window/twips.h"

#include <algorithm>
#include <limits>

#include "runtime/number.h"

namespace window::twips {

double PerPixel(double dotsPerInch) { return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0; }

// A figure beyond the pixels' range (a position edited into the settings file far
// outside any screen) stays at the range's edge rather than turning into an
// arbitrary place.
int ToPixels(double twips, double perPixel) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(rt::RoundHalfEven(twips / perPixel), kMin, kMax));
}

double FromPixels(int pixels, double perPixel) { return pixels * perPixel; }

}  // namespace window::twips
