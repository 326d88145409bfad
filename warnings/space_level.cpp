#include "warnings/space_level.h"

#include "settings/settings.h"

namespace warnings {
namespace {

constexpr double kGigabyte = 1024.0 * 1024 * 1024;
// The way back above a threshold, in percentage points of the drive's size.
constexpr double kWayBack = 1;

}  // namespace

SpaceThresholds ThresholdsOf(const settings::typSetting& setting) {
  return {static_cast<double>(setting.LowPercent), static_cast<double>(setting.CriticalPercent),
          setting.CriticalGB * kGigabyte};
}

double FreePercent(double freeBytes, double totalBytes) { return totalBytes > 0 ? 100 * freeBytes / totalBytes : 100; }

SpaceLevel NextLevel(SpaceLevel shown, double freeBytes, double totalBytes, const SpaceThresholds& thresholds) {
  if (!(totalBytes > 0)) return SpaceLevel::Normal;
  const double percent = FreePercent(freeBytes, totalBytes);
  // A level held is left only a point above its threshold; the critical size
  // moves back by the same point of the drive's size.
  const double criticalBack = shown == SpaceLevel::Critical ? kWayBack : 0;
  const double lowBack = shown != SpaceLevel::Normal ? kWayBack : 0;
  if (percent <= thresholds.criticalPercent + criticalBack &&
      freeBytes <= thresholds.criticalBytes + criticalBack * totalBytes / 100) {
    return SpaceLevel::Critical;
  }
  if (percent <= thresholds.lowPercent + lowBack) return SpaceLevel::Low;
  return SpaceLevel::Normal;
}

const char16_t* LevelName(SpaceLevel level) {
  switch (level) {
    case SpaceLevel::Low:
      return u"少ない";
    case SpaceLevel::Critical:
      return u"残りわずか";
    case SpaceLevel::Normal:
      break;
  }
  return u"";
}

}  // namespace warnings
