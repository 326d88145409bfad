#include <gtest/gtest.h>

#include <QImage>

#include "panel/level_paint.h"
#include "panel/qt/tray_badge.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"

namespace {

// A warning level puts a disc of its band, ringed in its text colour, into the
// icon's lower right corner in every size; the upper left keeps the program's
// icon; a normal level is the program's icon itself.
TEST(TrayBadge, TheWorstLevelIsADiscInTheLowerRightCorner) {
  const QIcon plain = window::qt::ProgramIcon();
  ASSERT_FALSE(plain.availableSizes().isEmpty());
  for (const warnings::SpaceLevel level : {warnings::SpaceLevel::Low, warnings::SpaceLevel::Critical}) {
    const panel::LevelPaint badge = *panel::BadgeOf(level);
    const QIcon badged = BadgedProgramIcon(level);
    for (const QSize& size : plain.availableSizes()) {
      const QImage picture = badged.pixmap(size).toImage();
      const QImage own = plain.pixmap(size).toImage();
      ASSERT_EQ(picture.size(), size);
      const int middle = size.width() - static_cast<int>(size.width() * 0.28);
      EXPECT_EQ(window::qt::BgrFromColor(picture.pixelColor(middle, middle)), badge.band) << size.width();
      EXPECT_EQ(picture.pixel(0, 0), own.pixel(0, 0)) << size.width();
      EXPECT_EQ(picture.pixel(size.width() / 4, size.height() / 4), own.pixel(size.width() / 4, size.height() / 4));
    }
  }
  const QSize smallest = plain.availableSizes().front();
  EXPECT_EQ(BadgedProgramIcon(warnings::SpaceLevel::Normal).pixmap(smallest).toImage(),
            plain.pixmap(smallest).toImage());
}

}  // namespace
