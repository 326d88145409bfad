#include <gtest/gtest.h>

#include <cstdint>

#include "warnings/space_level.h"
#include "window/contrast.h"

namespace {

// The warning and alarm colours read on the lines' default background at 4.5:1
// or better, and differ from each other and from the default white text.
TEST(LevelColours, ReadWellOnTheDefaultBackground) {
  constexpr std::uint32_t kDefaultBack = 0xFF8080;
  EXPECT_NEAR(window::contrast::Ratio(0x000000, 0xFFFFFF), 21, 1e-9);
  EXPECT_NEAR(window::contrast::Ratio(0x777777, 0x777777), 1, 1e-9);
  EXPECT_LT(window::contrast::Ratio(0xFFFFFF, kDefaultBack), 4.5);
  for (const std::uint32_t fore : {warnings::kWarningFore, warnings::kAlarmFore}) {
    EXPECT_GE(window::contrast::Ratio(fore, kDefaultBack), 4.5) << std::hex << fore;
  }
  EXPECT_NE(warnings::kWarningFore, warnings::kAlarmFore);
}

}  // namespace
