/*
 * Checks the geometry that keeps a window on a desktop of several screens: moving a window onto
 * the nearest screen, finding the screen for a point, and pulling a window back after it has
 * grown. Rectangles are left, top, width and height in pixels, and the functions take the screens
 * as a plain list, so no real monitor is needed. The last tests repeat the rules with areas
 * reduced by a taskbar and a dock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "window/placement.h"

namespace {

using window::placement::Point;
using window::placement::Rect;

// Two monitors side by side, the second lower and smaller, as a desktop lists them.
const std::vector<Rect> kTwoScreens{{0, 0, 1920, 1080}, {1920, 200, 1280, 720}};
const std::vector<Rect> kOneScreen{{0, 0, 1024, 768}};

struct PlaceCase {
  const char* name;
  // Held per case so that one table can mix desktops, including an empty list, for which the
  // window stays where it is.
  std::vector<Rect> screens;
  Rect window;
  Point expected;
};

TEST(OnNearestScreen, MovesByTheLeastDistanceOntoTheNearestScreen) {
  // The screen with the shorter move wins. At left 1850 a 200-pixel window needs 70 to the right
  // to reach 1920 but 130 to the left to reach 1720, so it goes right; at 1800 it is 120 against
  // 80, so it goes left. A window wider than the screen cannot fit, and its left edge is what
  // stays visible.
  const PlaceCase cases[] = {
      {"wholly on the primary stays", kTwoScreens, {100, 50, 200, 80}, {100, 50}},
      {"flush with the primary's corner stays", kTwoScreens, {1720, 1000, 200, 80}, {1720, 1000}},
      {"wholly on the second stays", kTwoScreens, {3000, 840, 200, 80}, {3000, 840}},
      {"partly off the right edge", kOneScreen, {900, 100, 200, 80}, {824, 100}},
      {"partly off the bottom edge", kOneScreen, {100, 700, 200, 80}, {100, 688}},
      {"beyond every screen, far below", kOneScreen, {10, 32767 / 15, 200, 80}, {10, 688}},
      {"beyond every screen, up and left", kOneScreen, {-5000, -300, 200, 80}, {0, 0}},
      {"astride two screens goes the shorter way", kTwoScreens, {1850, 300, 200, 80}, {1920, 300}},
      {"astride two screens, mostly on the primary", kTwoScreens, {1800, 300, 200, 80}, {1720, 300}},
      {"beyond the second screen's right", kTwoScreens, {4000, 500, 200, 80}, {3000, 500}},
      {"below the second screen", kTwoScreens, {2500, 1500, 200, 80}, {2500, 840}},
      {"wider than every screen keeps its left edge on one", kOneScreen, {300, 100, 2000, 80}, {0, 100}},
      {"no screens: stays", {}, {5000, 5000, 200, 80}, {5000, 5000}},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(window::placement::OnNearestScreen(c.window, c.screens), c.expected) << c.name;
}

// Right and bottom edges are exclusive: x 1919 is still the primary and x 1920 the second screen,
// so a point on the shared edge belongs to one screen only.
TEST(ScreenUnder, ThePointsScreenOrTheNearest) {
  EXPECT_EQ(window::placement::ScreenUnder({10, 10}, kTwoScreens), 0u);
  EXPECT_EQ(window::placement::ScreenUnder({1919, 1079}, kTwoScreens), 0u);
  EXPECT_EQ(window::placement::ScreenUnder({1920, 200}, kTwoScreens), 1u);
  EXPECT_EQ(window::placement::ScreenUnder({3199, 919}, kTwoScreens), 1u);
  // Above the lower second screen, right of the primary: a gap; the second is nearer.
  EXPECT_EQ(window::placement::ScreenUnder({2500, 20}, kTwoScreens), 1u);
  // Also in the gap, but about 10 pixels from the primary and 100 above the second screen, so the
  // primary is nearer.
  EXPECT_EQ(window::placement::ScreenUnder({1930, 100}, kTwoScreens), 0u);
  EXPECT_EQ(window::placement::ScreenUnder({-50, 500}, kTwoScreens), 0u);
  // With no screens there is no index to give, so callers must check the result before using it.
  EXPECT_FALSE(window::placement::ScreenUnder({10, 10}, {}).has_value());
}

struct GrowthCase {
  const char* name;
  Rect before;
  Rect after;
  Point expected;
};

TEST(BackInsideAfterGrowth, AWindowThatWasInsideComesBack) {
  // Only a window that was wholly inside before is moved, by just its overhang: 1720 + 212 is
  // 1932, 12 past 1920, so left becomes 1708. The one at 1800 already reached 2000 before growing,
  // so its place is left alone.
  const GrowthCase cases[] = {
      {"flush right, 12 px wider", {1720, 100, 200, 80}, {1720, 100, 212, 80}, {1708, 100}},
      {"flush bottom-right, wider and taller", {1720, 1000, 200, 80}, {1720, 1000, 212, 100}, {1708, 980}},
      {"growing inside the screen stays", {100, 100, 200, 80}, {100, 100, 212, 80}, {100, 100}},
      {"on the second screen, past its right edge", {3000, 840, 200, 80}, {3000, 840, 230, 80}, {2970, 840}},
      // Grown across onto the second screen: back onto its own, the primary.
      {"flush with the shared edge stays on its own screen", {1720, 100, 200, 80}, {1720, 100, 240, 80}, {1680, 100}},
      {"left partly off by the user stays so", {1800, 100, 200, 80}, {1800, 100, 212, 80}, {1800, 100}},
      {"shrinking stays", {1720, 100, 200, 80}, {1720, 100, 150, 80}, {1720, 100}},
  };
  for (const GrowthCase& c : cases)
    EXPECT_EQ(window::placement::BackInsideAfterGrowth(c.before, c.after, kTwoScreens), c.expected) << c.name;
}

}  // namespace

// The same rules over the available areas a desktop reports: the primary less a
// 40-pixel taskbar at its bottom, the second monitor less a 64-pixel dock at its left.
const std::vector<Rect> kWorkAreas{{0, 0, 1920, 1040}, {1984, 200, 1216, 720}};

// On the dock, 1930 is 54 pixels from the second area's left edge but 210 from fitting the
// primary, so the window moves right.
TEST(OnNearestScreen, KeepsOffTheTaskbarAndTheDock) {
  const PlaceCase cases[] = {
      {"above the taskbar stays", kWorkAreas, {100, 960, 200, 80}, {100, 960}},
      {"partly under the taskbar moves up", kWorkAreas, {100, 1000, 200, 80}, {100, 960}},
      {"wholly under the taskbar moves up", kWorkAreas, {100, 1045, 200, 30}, {100, 1010}},
      {"on the dock moves right off it", kWorkAreas, {1930, 400, 200, 80}, {1984, 400}},
      {"on the screen where the dock ends stays", kWorkAreas, {1984, 840, 200, 80}, {1984, 840}},
  };
  for (const PlaceCase& c : cases) EXPECT_EQ(window::placement::OnNearestScreen(c.window, c.screens), c.expected) << c.name;
}

TEST(BackInsideAfterGrowth, AGrownWindowStaysOffTheTaskbar) {
  // The window first ends exactly at 1040, the area's bottom, which counts as inside; 90 high it
  // would end at 1070, so it moves up by 30.
  EXPECT_EQ(window::placement::BackInsideAfterGrowth({100, 980, 200, 60}, {100, 980, 200, 90}, kWorkAreas), (Point{100, 950}));
}
