#include <gtest/gtest.h>

#include <cwchar>

#include "window/win32/line_font.h"

namespace {

struct HeightCase {
  double points;
  unsigned dpi;
  LONG height;
};

// A point is 1/72 inch: the character height in pixels follows the monitor's
// dots per inch, rounded to whole pixels.
TEST(LineFont, CharacterHeightFollowsTheDotsPerInch) {
  const HeightCase cases[] = {
      {9, 96, -12}, {9, 120, -15}, {9, 144, -18}, {12, 96, -16}, {10.5, 96, -14}, {9, 192, -24},
  };
  for (const HeightCase& c : cases) {
    const LOGFONTW font = window::win32::LogFontOf({u"ＭＳ ゴシック", false, false, c.points}, c.dpi);
    EXPECT_EQ(font.lfHeight, c.height) << c.points << " pt at " << c.dpi;
    EXPECT_DOUBLE_EQ(window::win32::PointsOfHeight(font.lfHeight, c.dpi), -c.height * 72.0 / c.dpi);
  }
}

TEST(LineFont, StyleAndNameReachTheFont) {
  const LOGFONTW plain = window::win32::LogFontOf({u"ＭＳ ゴシック", false, false, 9}, 96);
  EXPECT_EQ(plain.lfWeight, FW_NORMAL);
  EXPECT_EQ(plain.lfItalic, FALSE);
  EXPECT_STREQ(plain.lfFaceName, L"ＭＳ ゴシック");
  const LOGFONTW styled = window::win32::LogFontOf({u"VL Gothic", true, true, 9}, 96);
  EXPECT_EQ(styled.lfWeight, FW_BOLD);
  EXPECT_NE(styled.lfItalic, FALSE);
  EXPECT_STREQ(styled.lfFaceName, L"VL Gothic");
}

// The system's face names hold 31 characters; a longer name is cut, never
// written past the field.
TEST(LineFont, LongNameIsCutToTheFaceField) {
  const rt::Text name(40, u'A');
  const LOGFONTW font = window::win32::LogFontOf({name, false, false, 9}, 96);
  EXPECT_EQ(std::wcslen(font.lfFaceName), static_cast<std::size_t>(LF_FACESIZE - 1));
}

}  // namespace
