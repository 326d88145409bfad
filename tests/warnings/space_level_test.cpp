/*
 * Checks how NextLevel picks a drive's warning level from the level already shown, the free and
 * total bytes and a set of thresholds. The shown level matters because a level is left at a higher
 * point than it is entered, which keeps a drive hovering at a limit from flickering. The last test
 * feeds thresholds built by ThresholdsOf instead of the defaults.
 */
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "warnings/space_level.h"

namespace {

using warnings::NextLevel;
using warnings::SpaceLevel;

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr double kTB = 1024 * kGB;

struct LevelCase {
  const char* what;
  // The level before this look; the same free space can give different results for different
  // values here.
  SpaceLevel shown;
  double freeBytes;
  double totalBytes;
  SpaceLevel expected;
};

// The default thresholds: low at 10 %, critical at 5 % and 2 GB, each left a
// point above.
TEST(NextLevel, ThresholdsWayBackAndDriveSizes) {
  // On the 32 GB drive critical starts at 5 %, 1.6 GB, and is left above 6 %, 1.92 GB: 1.9 GB
  // stays critical, 2.0 GB falls back to low. Critical needs both limits met, so 150 GB of 4 TB,
  // about 3.7 %, is only low. A total of zero gives Normal whatever was shown, so no percentage is
  // needed.
  const LevelCase cases[] = {
      {"plenty free", SpaceLevel::Normal, 50 * kGB, 100 * kGB, SpaceLevel::Normal},
      {"just above low", SpaceLevel::Normal, 10.01 * kGB, 100 * kGB, SpaceLevel::Normal},
      {"at low", SpaceLevel::Normal, 10 * kGB, 100 * kGB, SpaceLevel::Low},
      {"low within the point back", SpaceLevel::Low, 10.9 * kGB, 100 * kGB, SpaceLevel::Low},
      {"low at the point back", SpaceLevel::Low, 11 * kGB, 100 * kGB, SpaceLevel::Low},
      {"low past the point back", SpaceLevel::Low, 11.01 * kGB, 100 * kGB, SpaceLevel::Normal},
      {"at critical", SpaceLevel::Low, 1.6 * kGB, 32 * kGB, SpaceLevel::Critical},
      {"from normal straight to critical", SpaceLevel::Normal, 1 * kGB, 32 * kGB, SpaceLevel::Critical},
      {"critical within the point back", SpaceLevel::Critical, 1.9 * kGB, 32 * kGB, SpaceLevel::Critical},
      {"critical past its point back is still low", SpaceLevel::Critical, 2.0 * kGB, 32 * kGB, SpaceLevel::Low},
      {"critical jumps back to normal", SpaceLevel::Critical, 20 * kGB, 32 * kGB, SpaceLevel::Normal},
      {"5 % but more than 2 GB is only low", SpaceLevel::Low, 5 * kGB, 100 * kGB, SpaceLevel::Low},
      {"4 TB with 150 GB free is low, not critical", SpaceLevel::Normal, 150 * kGB, 4 * kTB, SpaceLevel::Low},
      {"4 TB with 2 GB free is critical", SpaceLevel::Normal, 2 * kGB, 4 * kTB, SpaceLevel::Critical},
      {"tiny drive, 40 MB of 500 MB", SpaceLevel::Normal, 40e6, 500e6, SpaceLevel::Low},
      {"tiny drive, 20 MB of 500 MB", SpaceLevel::Low, 20e6, 500e6, SpaceLevel::Critical},
      {"full drive", SpaceLevel::Normal, 0, 100 * kGB, SpaceLevel::Critical},
      {"no size", SpaceLevel::Critical, 0, 0, SpaceLevel::Normal},
  };
  const warnings::SpaceThresholds thresholds;
  for (const LevelCase& c : cases) {
    EXPECT_EQ(NextLevel(c.shown, c.freeBytes, c.totalBytes, thresholds), c.expected) << c.what;
  }
}

// At 15 % free the default thresholds would give Normal, so Low here shows the settings were used.
// 60 GB of 1000 GB is 6 %, under the critical percent but over the 50 GB limit, hence only low.
TEST(NextLevel, ThresholdsComeFromTheSettings) {
  settings::typSetting setting;
  setting.LowPercent = 20;
  setting.CriticalPercent = 10;
  setting.CriticalGB = 50;
  const warnings::SpaceThresholds thresholds = warnings::ThresholdsOf(setting);
  EXPECT_EQ(NextLevel(SpaceLevel::Normal, 15 * kGB, 100 * kGB, thresholds), SpaceLevel::Low);
  EXPECT_EQ(NextLevel(SpaceLevel::Normal, 10 * kGB, 100 * kGB, thresholds), SpaceLevel::Critical);
  EXPECT_EQ(NextLevel(SpaceLevel::Normal, 60 * kGB, 1000 * kGB, thresholds), SpaceLevel::Low);
}

}  // namespace
