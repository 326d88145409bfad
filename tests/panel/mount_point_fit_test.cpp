#include <gtest/gtest.h>

#include "panel/mount_point_fit.h"
#include "runtime/text.h"

namespace {

// A line is the mount point followed by its figures; it fits when it has at
// most `room` characters.
rt::Text Fitted(const rt::Text& mountPoint, std::size_t room) {
  return panel::FitMountPoint(
      mountPoint, [](const rt::Text& shown) { return shown + u"ドライブ容量：1GB/2GB"; },
      [room](const rt::Text& line) { return line.size() <= room; });
}

constexpr std::size_t kFigures = 14;  // "ドライブ容量：1GB/2GB"

TEST(FitMountPoint, ShortensTheMiddleKeepingTheStartAndTheLastElement) {
  struct Case {
    const char16_t* mountPoint;
    std::size_t room;  // characters of the mount point as shown
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"/media/user/Photos", 18, u"/media/user/Photos"},  // fits: as it is
      {u"/media/user/Photos", 17, u"/media/us…/Photos"},
      {u"/media/user/backup disk/Photos 2024", 22, u"/media/us…/Photos 2024"},
      {u"/media/user/Photos", 9, u"/…/Photos"},  // only the start's "/" is left
      // The last element alone is too long: its end stays.
      {u"/media/user/Photos", 6, u"/…otos"},
      {u"/averyveryverylongname", 10, u"/…longname"},
      {u"/media/user/Photos", 1, u"/…"},  // nothing fits: the shortest form
      {u"/", 0, u"/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fitted(c.mountPoint, c.room + kFigures), c.expected) << rt::Utf8(c.mountPoint) << " in " << c.room;
  }
}

// A character written as a surrogate pair is never cut in half.
TEST(FitMountPoint, KeepsSurrogatePairsWhole) {
  const rt::Text shown = Fitted(u"/media/\U0001F4F7\U0001F4F7\U0001F4F7/x", 8 + kFigures);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      ASSERT_LT(i + 1, shown.size());
      EXPECT_TRUE(shown[i + 1] >= 0xDC00 && shown[i + 1] <= 0xDFFF) << i;
      ++i;
    } else {
      EXPECT_FALSE(c >= 0xDC00 && c <= 0xDFFF) << i;
    }
  }
}

}  // namespace
