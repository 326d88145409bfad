#include <gtest/gtest.h>

#include "window/tray_code.h"

namespace {

struct TrayCase {
  std::int32_t message;
  tray::Action action;
};

// Each message arrives as X = message pixels in twips; at 96 and at 120 dots per
// inch it decodes to the message and to the same action.
TEST(TrayCode, DecodesEveryMouseMessageAtBothDensities) {
  const TrayCase cases[] = {
      {tray::kMouseMove, tray::Action::None},        {tray::kLeftButtonDown, tray::Action::ShowWindow},
      {tray::kLeftButtonUp, tray::Action::None},     {tray::kLeftDoubleClick, tray::Action::None},
      {tray::kRightButtonDown, tray::Action::OpenMenu}, {tray::kRightButtonUp, tray::Action::None},
      {tray::kRightDoubleClick, tray::Action::None}, {tray::kMiddleButtonDown, tray::Action::None},
  };
  for (const float perPixel : {15.0f, 12.0f}) {
    for (const TrayCase& c : cases) {
      const std::int32_t code = tray::CodeFromPointerX(static_cast<float>(c.message) * perPixel, perPixel);
      EXPECT_EQ(code, c.message) << perPixel;
      EXPECT_EQ(tray::ActionFor(code), c.action) << c.message;
    }
  }
}

TEST(TrayCode, RoundsHalfToEvenThenDropsTheRemainder) {
  // 7739.5 rounds to 7740 (even), 7740 / 15 = 516; 7754.5 rounds to 7754, / 15 = 516.
  EXPECT_EQ(tray::CodeFromPointerX(7739.5f, 15.0f), 516);
  EXPECT_EQ(tray::CodeFromPointerX(7754.5f, 15.0f), 516);
  EXPECT_EQ(tray::CodeFromPointerX(7755.0f, 15.0f), 517);
  // 12.5 twips per pixel rounds to 12 and 13.5 to 14.
  EXPECT_EQ(tray::CodeFromPointerX(516.0f * 12, 12.5f), 516);
  EXPECT_EQ(tray::CodeFromPointerX(516.0f * 14, 13.5f), 516);
}

TEST(TrayCode, UnusableFiguresCarryNoMessage) {
  EXPECT_EQ(tray::CodeFromPointerX(7740.0f, 0.4f), 0);
  EXPECT_EQ(tray::CodeFromPointerX(1e12f, 15.0f), 0);
  EXPECT_EQ(tray::ActionFor(tray::CodeFromPointerX(1e12f, 15.0f)), tray::Action::None);
}

}  // namespace
