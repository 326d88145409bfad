#include <gtest/gtest.h>

#include "window/kept_position.h"

namespace {

using window::twips::KeptPosition;
using window::twips::Position;

struct KeptCase {
  const char* name;
  int x;
  int y;
  double perPixel;
  Position expected;
};

// Left=12000, Top=9000 placed at 192 dpi (7.5 twips a pixel) and at 190 dpi
// (about 7.58: the twips are no whole number of pixels there).
TEST(KeptPosition, TheGivenTwipsStandUntilTheWindowMovesOrItsScaleChanges) {
  const double at190 = 1440.0 / 190;
  KeptPosition kept;
  kept.Keep({12000, 9000}, 1583, 1188, at190);
  const KeptCase cases[] = {
      {"on the pixels it was placed on", 1583, 1188, at190, {12000, 9000}},
      {"moved sideways keeps its Top", 1600, 1188, at190, {static_cast<float>(1600 * at190), 9000}},
      {"moved down keeps its Left", 1583, 1000, at190, {12000, static_cast<float>(1000 * at190)}},
      {"the same pixels at another scale", 1583, 1188, 15, {1583 * 15, 1188 * 15}},
  };
  for (const KeptCase& c : cases) EXPECT_EQ(kept.At(c.x, c.y, c.perPixel), c.expected) << c.name;
}

TEST(KeptPosition, NothingKeptMeasuresThePixels) { EXPECT_EQ(KeptPosition().At(100, 50, 7.5), (Position{750, 375})); }

// A window placed again keeps its newest twips, not its first.
TEST(KeptPosition, ThePlaceGivenLastIsKept) {
  KeptPosition kept;
  kept.Keep({12000, 9000}, 1600, 1200, 7.5);
  kept.Keep({3001, 4002}, 400, 534, 7.5);
  EXPECT_EQ(kept.At(400, 534, 7.5), (Position{3001, 4002}));
  EXPECT_EQ(kept.At(1601, 1200, 7.5), (Position{1601 * 7.5f, 1200 * 7.5f}));
}

}  // namespace
