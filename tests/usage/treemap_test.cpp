#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "usage/treemap.h"

namespace {

using usage::Rect;
using usage::Squarify;

struct LayoutCase {
  const char* what;
  std::vector<double> sizes;
  Rect bounds;
  std::vector<Rect> expected;
};

// Rows go along the shorter side of the room left and take entries while the
// row's worst aspect ratio improves; zero sizes take no room; the order of
// the input is kept in the output whatever order the sizes come in.
TEST(Squarify, TableOfLayouts) {
  const LayoutCase cases[] = {
      {"one entry fills the bounds", {5}, {10, 20, 4, 2}, {{10, 20, 4, 2}}},
      {"four equal entries are four squares",
       {1, 1, 1, 1},
       {0, 0, 2, 2},
       {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}}},
      {"the classic seven in 6x4",
       {6, 6, 4, 3, 2, 2, 1},
       {0, 0, 6, 4},
       {{0, 0, 3, 2},
        {0, 2, 3, 2},
        {3, 0, 12.0 / 7, 7.0 / 3},
        {3 + 12.0 / 7, 0, 9.0 / 7, 7.0 / 3},
        {3, 7.0 / 3, 1.2, 5.0 / 3},
        {4.2, 7.0 / 3, 1.2, 5.0 / 3},
        {5.4, 7.0 / 3, 0.6, 5.0 / 3}}},
      {"input order kept, zero sizes empty", {1, 0, 3}, {0, 0, 4, 1}, {{3, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 3, 1}}},
      {"a tall room stacks rows across its top", {1, 1}, {0, 0, 1, 2}, {{0, 0, 1, 1}, {0, 1, 1, 1}}},
      {"empty bounds give empty rectangles", {1, 2}, {5, 5, 0, 3}, {{5, 5, 0, 0}, {5, 5, 0, 0}}},
  };
  for (const LayoutCase& c : cases) {
    const std::vector<Rect> got = Squarify(c.sizes, c.bounds);
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].left, c.expected[i].left, 1e-9) << c.what << " #" << i;
      EXPECT_NEAR(got[i].top, c.expected[i].top, 1e-9) << c.what << " #" << i;
      EXPECT_NEAR(got[i].width, c.expected[i].width, 1e-9) << c.what << " #" << i;
      EXPECT_NEAR(got[i].height, c.expected[i].height, 1e-9) << c.what << " #" << i;
    }
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  const double eps = 1e-9;
  return a.left + eps < b.left + b.width && b.left + eps < a.left + a.width && a.top + eps < b.top + b.height &&
         b.top + eps < a.top + a.height;
}

// Over many seeded inputs of sizes within a factor of 20 of each other, in
// rooms at most twice as long as wide: every area is proportional to its size,
// nothing lies outside the bounds or over another rectangle, and no rectangle
// is longer than 6 times its width.
TEST(Squarify, AreasProportionalInsideBoundsAspectBounded) {
  std::mt19937 random(20270104);
  std::uniform_real_distribution<double> size(1, 20);
  std::uniform_int_distribution<int> count(1, 60);
  std::uniform_real_distribution<double> side(300, 600);
  for (int round = 0; round < 200; ++round) {
    std::vector<double> sizes(static_cast<std::size_t>(count(random)));
    double total = 0;
    for (double& s : sizes) total += s = size(random);
    const Rect bounds{3, 7, side(random), side(random)};
    const std::vector<Rect> got = Squarify(sizes, bounds);
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Rect& r = got[i];
      EXPECT_NEAR(r.Area(), sizes[i] / total * bounds.Area(), 1e-6 * bounds.Area()) << round;
      EXPECT_GE(r.left, bounds.left - 1e-9);
      EXPECT_GE(r.top, bounds.top - 1e-9);
      EXPECT_LE(r.left + r.width, bounds.left + bounds.width + 1e-9);
      EXPECT_LE(r.top + r.height, bounds.top + bounds.height + 1e-9);
      EXPECT_LE(usage::AspectRatio(r), 6.0) << round << " #" << i;
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, got[j])) << round << " #" << i << "/" << j;
    }
  }
}

// On whole pixels neighbours share their edge: no gap, no overlap.
TEST(Squarify, PixelEdgesMeet) {
  const std::vector<Rect> got = Squarify({6, 6, 4, 3, 2, 2, 1}, {0, 0, 601, 397});
  long area = 0;
  for (const Rect& r : got) {
    const usage::PixelRect p = usage::ToPixels(r);
    area += static_cast<long>(p.width) * p.height;
  }
  EXPECT_EQ(area, 601L * 397L);
}

}  // namespace
