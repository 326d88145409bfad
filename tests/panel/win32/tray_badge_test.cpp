#include <gtest/gtest.h>

#include <cstdint>

#include "panel/level_paint.h"
#include "panel/win32/tray_badge.h"
#include "window/win32/scoped_gdi.h"

namespace {

struct Pixel {
  COLORREF colour;
  bool opaque;
};

// The pixel at (x, y) of an icon's picture, and whether its mask keeps it.
Pixel PixelOf(HICON icon, int x, int y) {
  ICONINFO parts{};
  EXPECT_TRUE(::GetIconInfo(icon, &parts));
  const window::win32::OwnedGdi<HBITMAP> colour(parts.hbmColor);
  const window::win32::OwnedGdi<HBITMAP> mask(parts.hbmMask);
  const window::win32::WindowDc screen(nullptr);
  const HDC dc = ::CreateCompatibleDC(screen.Get());
  Pixel pixel{};
  {
    const window::win32::SelectedObject picture(dc, colour.Get());
    pixel.colour = ::GetPixel(dc, x, y);
  }
  {
    const window::win32::SelectedObject shape(dc, mask.Get());
    pixel.opaque = ::GetPixel(dc, x, y) == 0;
  }
  ::DeleteDC(dc);
  return pixel;
}

// The badge of each warning level is a disc of the level's band, opaque, in the
// icon's lower right corner, ringed in its text colour; the upper left corner
// keeps the icon's own picture; a normal level has no badge.
TEST(TrayBadge, TheWorstLevelIsADiscInTheLowerRightCorner) {
  constexpr int kSide = 32;
  const HICON base = ::LoadIconW(nullptr, IDI_APPLICATION);
  for (const warnings::SpaceLevel level : {warnings::SpaceLevel::Low, warnings::SpaceLevel::Critical}) {
    const panel::LevelPaint badge = *panel::BadgeOf(level);
    window::win32::OwnedIcon badged;
    badged.Reset(panel::win32::BadgedIcon(base, kSide, badge.band, badge.text));
    ASSERT_NE(badged.Get(), nullptr);
    const int middle = kSide - static_cast<int>(kSide * 0.28);
    const Pixel inside = PixelOf(badged.Get(), middle, middle);
    EXPECT_EQ(inside.colour, badge.band) << static_cast<int>(level);
    EXPECT_TRUE(inside.opaque);
    const Pixel edge = PixelOf(badged.Get(), kSide - 1, middle);
    EXPECT_EQ(edge.colour, badge.text) << static_cast<int>(level);
  }
  EXPECT_EQ(panel::win32::BadgedProgramIcon(warnings::SpaceLevel::Normal, 16), nullptr);
  EXPECT_NE(panel::BadgeOf(warnings::SpaceLevel::Low), panel::BadgeOf(warnings::SpaceLevel::Critical));
}

}  // namespace
