#include <gtest/gtest.h>

#include "window/drag.h"

namespace {

// A 1000 x 800 twips window on a 19200 x 10800 twips primary screen (1280 x 720
// pixels at 15 twips per pixel), pressed at (100, 100) on the control.
constexpr window::drag::Rect kScreen{0, 0, 19200, 10800};
// A second screen right of the primary, 200 pixels lower and 1024 x 768 pixels.
constexpr window::drag::Rect kSecond{19200, 3000, 15360, 11520};
constexpr window::drag::Point kDown{100, 100};

struct DragCase {
  const char* name;
  window::drag::Rect window;
  window::drag::Rect screen;
  window::drag::Point move;  // where the pointer is now, on the pressed control
  int buttons;
  window::drag::Position expected;
};

class MoveFormTest : public testing::TestWithParam<DragCase> {};

TEST_P(MoveFormTest, LandsWhereExpected) {
  const DragCase& c = GetParam();
  const window::drag::Position p = window::drag::MoveForm(c.window, c.screen, kDown, c.move, c.buttons);
  EXPECT_EQ(p.left, c.expected.left);
  EXPECT_EQ(p.top, c.expected.top);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drag, MoveFormTest, testing::Values(
    DragCase{"LeftButtonFollowsThePointer", {500, 600, 1000, 800}, kScreen, {130, 60}, 1, {530, 560}},
    DragCase{"LeftAndRightDoNotMove", {500, 600, 1000, 800}, kScreen, {130, 60}, 3, {500, 600}},
    DragCase{"RightAloneDoesNotMove", {500, 600, 1000, 800}, kScreen, {130, 60}, 2, {500, 600}},
    DragCase{"MiddleDoesNotMove", {500, 600, 1000, 800}, kScreen, {130, 60}, 4, {500, 600}},
    // Left 10, 30 to the left: held at 0 by the strict step, the move is not applied.
    DragCase{"PastTheLeftEdgeStopsAtZero", {10, 600, 1000, 800}, kScreen, {70, 100}, 1, {0, 600}},
    // Left 30, exactly 30 to the left: the inclusive step applies the move.
    DragCase{"ExactlyToTheLeftEdge", {30, 600, 1000, 800}, kScreen, {70, 100}, 1, {0, 600}},
    DragCase{"ExactlyToTheTopEdge", {500, 30, 1000, 800}, kScreen, {100, 70}, 1, {500, 0}},
    DragCase{"PastTheRightEdge", {18000, 600, 1000, 800}, kScreen, {400, 100}, 1, {18200, 600}},
    DragCase{"ExactlyToTheRightEdge", {18000, 600, 1000, 800}, kScreen, {300, 100}, 1, {18200, 600}},
    DragCase{"PastTheBottomEdge", {500, 9900, 1000, 800}, kScreen, {100, 300}, 1, {500, 10000}},
    DragCase{"IntoTheTopLeftCorner", {40, 50, 1000, 800}, kScreen, {0, 0}, 1, {0, 0}},
    DragCase{"IntoTheBottomRightCorner", {18100, 9950, 1000, 800}, kScreen, {900, 900}, 1, {18200, 10000}},
    // Along one axis clamped, along the other the move applies.
    DragCase{"ClampedLeftMovedDown", {10, 600, 1000, 800}, kScreen, {0, 150}, 1, {0, 650}},
    // Wider than the screen: step 5 never passes; steps 1 and 3 both fire on a move
    // to the left and the later one wins with a negative Left.
    DragCase{"WiderThanTheScreenMovedLeft", {0, 600, 20000, 800}, kScreen, {50, 100}, 1, {-800, 600}},
    // Pulled far enough left, step 3 no longer fires and step 1 leaves it at 0.
    DragCase{"WiderThanTheScreenPulledFarLeft", {-800, 600, 20000, 800}, kScreen, {-900, 100}, 1, {0, 600}},
    // Standing still, only step 3 fires.
    DragCase{"WiderThanTheScreenStandingStill", {0, 600, 20000, 800}, kScreen, {100, 100}, 1, {-800, 600}},
    DragCase{"TallerThanTheScreenMovedUp", {500, 0, 1000, 12000}, kScreen, {100, 50}, 1, {500, -1200}},
    // Sums are rounded to single before they are compared: 1 + 2^24 is 16777217 in
    // double but 16777216 in single, which is not past a screen 2^24 twips wide,
    // so step 3 stays quiet and step 5 keeps the window at 1.
    DragCase{"SumsRoundedToSingle", {1, 0, 16777216, 800}, {0, 0, 16777216, 10800}, kDown, 1, {1, 0}},
    // On a second screen its own edges hold the window.
    DragCase{"SecondScreenFollowsThePointer", {20000, 4000, 1000, 800}, kSecond, {130, 60}, 1, {20030, 3960}},
    DragCase{"SecondScreenPastItsLeftEdge", {19210, 4000, 1000, 800}, kSecond, {70, 100}, 1, {19200, 4000}},
    DragCase{"SecondScreenPastItsTopEdge", {20000, 3010, 1000, 800}, kSecond, {100, 50}, 1, {20000, 3000}},
    DragCase{"SecondScreenPastItsBottomRight", {33000, 13500, 1000, 800}, kSecond, {900, 900}, 1, {33560, 13720}},
    // Dragged across from the primary: once the pointer is on the second screen,
    // the window that stood flush with the primary's right edge lands on it
    // (step 1 puts it on the left edge, step 5 then applies the move).
    DragCase{"AcrossOntoTheSecondScreen", {18200, 4000, 1000, 800}, kSecond, {1015, 100}, 1, {20115, 4000}}),
    [](const testing::TestParamInfo<DragCase>& row) { return std::string(row.param.name); });
// clang-format on

// The window stays clamped while the pointer goes further past the edge, and moves
// again once the pointer is back at the press point.
TEST(MoveForm, HeldAtTheEdgeUntilThePointerComesBack) {
  window::drag::Rect w{10, 600, 1000, 800};
  for (const float x : {70.0f, 40.0f, 90.0f}) {
    const window::drag::Position p = window::drag::MoveForm(w, kScreen, kDown, {x, 100}, 1);
    w.left = p.left;
    EXPECT_EQ(w.left, 0) << x;
  }
  EXPECT_EQ(window::drag::MoveForm(w, kScreen, kDown, {160, 100}, 1).left, 60);
}

}  // namespace
