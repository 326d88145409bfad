#include <gtest/gtest.h>

#include "window/contrast.h"

namespace {

using window::contrast::SeenLuminance;
using window::contrast::Vision;

// The ends of the scale, and the default white text on the panel's default
// background, which reads under 4.5:1.
TEST(Contrast, RatiosOfKnownColours) {
  EXPECT_NEAR(window::contrast::Ratio(0x000000, 0xFFFFFF), 21, 1e-9);
  EXPECT_NEAR(window::contrast::Ratio(0x777777, 0x777777), 1, 1e-9);
  EXPECT_LT(window::contrast::Ratio(0xFFFFFF, 0xFF8080), 4.5);
}

// Greys look the same in every vision; a protanope sees red much darker, a
// deuteranope sees green darker and red lighter.
TEST(Contrast, SimulatedVisions) {
  for (const std::uint32_t grey : {0x000000u, 0x808080u, 0xFFFFFFu}) {
    for (const Vision vision : window::contrast::kVisions) {
      EXPECT_NEAR(SeenLuminance(grey, vision), window::contrast::RelativeLuminance(grey), 2e-3) << std::hex << grey;
    }
  }
  EXPECT_LT(SeenLuminance(0x0000FF, Vision::Protanopia), 0.6 * SeenLuminance(0x0000FF, Vision::Typical));
  EXPECT_LT(SeenLuminance(0x00FF00, Vision::Deuteranopia), SeenLuminance(0x00FF00, Vision::Typical));
  EXPECT_GT(SeenLuminance(0x0000FF, Vision::Deuteranopia), SeenLuminance(0x0000FF, Vision::Typical));
}

}  // namespace
