/*
 * Checks the arithmetic that stacks the panel's lines and finds the line under a given height.
 * LayOutLines turns line sizes into tops and into window and frame sizes; LineAt then reads such a
 * layout, so its cases reuse the tops worked out for three lines of 180 twips. Results are 16-bit,
 * which makes rounding and the upper limit part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "panel/drive_layout.h"

namespace {

using panel::LayOutLines;
using panel::SlotSize;

TEST(LayOutLines, StacksLinesOnePointTwoHeightsApart) {
  const std::vector<SlotSize> lines = {{2400, 180}, {2550, 180}, {2490, 180}};
  const panel::PanelLayout layout = LayOutLines(lines);
  EXPECT_EQ(layout.tops, (std::vector<std::int16_t>{150, 366, 582}));
  // Three steps of 216 (180 times 1.2) sum to 648. The window adds 67 to that and the frame 150,
  // while the width is the widest line, 2550, plus 190.
  EXPECT_EQ(layout.windowHeight, 715);
  EXPECT_EQ(layout.frameHeight, 798);
  EXPECT_EQ(layout.windowWidth, 2740);
  EXPECT_EQ(layout.frameWidth, 2740);
}

TEST(LayOutLines, EachStepIsRoundedFromTheRunningSum) {
  // 230.4 per line: the sum is rounded after every step (230, 460.4, 690.4).
  const std::vector<SlotSize> lines = {{2400, 192}, {2550, 192}, {2490, 192}};
  const panel::PanelLayout layout = LayOutLines(lines);
  EXPECT_EQ(layout.tops, (std::vector<std::int16_t>{150, 380, 610}));
  // 690 + 67. Rounding just once at the end would turn 691.2 into 691 and give 758.
  EXPECT_EQ(layout.windowHeight, 757);
}

TEST(LayOutLines, WidestWidthRoundsHalfToEven) {
  EXPECT_EQ(LayOutLines(std::vector<SlotSize>{{2400.5f, 180}}).windowWidth, 2590);
  // 2401.5 goes up to the even 2402. The widest line counts, not the last: 2401.25 would give
  // 2591.
  EXPECT_EQ(LayOutLines(std::vector<SlotSize>{{2401.5f, 180}, {2401.25f, 180}}).windowWidth, 2592);
  // 232.5 to 232: halves go to even in the running sum too.
  EXPECT_EQ(LayOutLines(std::vector<SlotSize>{{100, 193.75f}, {100, 0}}).tops[1], 382);
}

TEST(LayOutLines, NoLinesGiveTheBareWindow) {
  // What remains are the fixed parts added to the sum and to the widest line.
  const panel::PanelLayout layout = LayOutLines({});
  EXPECT_TRUE(layout.tops.empty());
  EXPECT_EQ(layout.windowHeight, 67);
  EXPECT_EQ(layout.frameHeight, 150);
  EXPECT_EQ(layout.windowWidth, 190);
}

TEST(LayOutLines, SumsPastTheSixteenBitRangeStayAtItsEdge) {
  // 26 lines of 1200 twips step 1440 each: the running sum would reach 37440.
  const std::vector<SlotSize> lines(26, SlotSize{40000, 1200});
  const panel::PanelLayout layout = LayOutLines(lines);
  EXPECT_EQ(layout.tops[0], 150);
  // 31830, the last top that still fits; one more step of 1440 passes 32767.
  EXPECT_EQ(layout.tops[22], 150 + 22 * 1440);
  EXPECT_EQ(layout.tops[23], 32767);  // 33270 would wrap to a negative place
  EXPECT_EQ(layout.tops[25], 32767);
  EXPECT_EQ(layout.windowHeight, 32767);
  EXPECT_EQ(layout.frameHeight, 32767);
  EXPECT_EQ(layout.windowWidth, 32767);
  for (std::int16_t top : layout.tops) EXPECT_GT(top, 0);
}

TEST(LineAt, ARowReachesFromItsLinesTopToTheNextLinesTopTheLastToTheFramesBottom) {
  // Lines of 180 twips at 150, 366, 582; the frame ends at 798.
  const std::vector<SlotSize> lines = {{2400, 180}, {2550, 180}, {2490, 180}};
  const panel::PanelLayout layout = LayOutLines(lines);
  struct Case {
    float y;
    std::optional<std::size_t> line;
  };
  const Case cases[] = {{149.9f, std::nullopt},
                        {150, 0},
                        {329, 0},
                        {330, 0} /* the gap below line 0 */,
                        {365.9f, 0},
                        {366, 1},
                        {581, 1},
                        {582, 2},
                        {797.9f, 2},
                        {798, std::nullopt},
                        {-5, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(panel::LineAt(layout, c.y), c.line) << "at " << c.y;
  EXPECT_EQ(panel::LineAt(LayOutLines({}), 150), std::nullopt) << "no lines, no rows";
}

}  // namespace
