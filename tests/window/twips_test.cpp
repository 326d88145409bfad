#include <gtest/gtest.h>

#include <limits>

#include "window/twips.h"

namespace {

struct PixelCase {
  double twips;
  double perPixel;
  int pixels;
};

// Whole pixels, halves to even; a figure beyond the pixels' range (a position
// edited far outside any screen) stays at the range's edge.
TEST(ToPixels, RoundsHalfToEvenAndStaysInRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const PixelCase cases[] = {
      {1500, 15, 100}, {337.5, 15, 22},  {352.5, 15, 24},   {-337.5, 15, -22},
      {1500, 12, 125}, {1e14, 15, kMax}, {-3e20, 15, kMin}, {3.4e38, 15, kMax},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(window::twips::ToPixels(c.twips, c.perPixel), c.pixels) << c.twips;
}

}  // namespace
