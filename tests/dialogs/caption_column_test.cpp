#include <gtest/gtest.h>

#include "dialogs/caption_column.h"

namespace {

TEST(CaptionColumnLeft, StaysAsDesignedUnlessTheWidestCaptionWouldRunUnderTheSamples) {
  // The design at 96 dpi: captions at 16 pixels, samples at 56, a gap of 4.
  struct Case {
    int widest;
    int left;
  };
  const Case cases[] = {{36, 16}, {30, 16}, {37, 15}, {48, 4}, {60, 0} /* never past the edge */};
  for (const Case& c : cases) EXPECT_EQ(dialogs::CaptionColumnLeft(16, 56, 4, c.widest), c.left) << c.widest;
}

}  // namespace
