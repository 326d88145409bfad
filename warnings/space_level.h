#pragma once
// How close a drive is to full: normal, low (free space at most the warning
// threshold) or critical (at most the critical share of its size and at most
// the critical size). A line goes back a level only when its free space rises a
// whole percentage point above the threshold it crossed, so a drive that hovers
// at a threshold does not flicker.

#include <cstdint>

namespace settings {
struct typSetting;
}

namespace warnings {

enum class SpaceLevel : std::uint8_t { Normal, Low, Critical };

struct SpaceThresholds final {
  double lowPercent = 10;
  double criticalPercent = 5;
  double criticalBytes = 2.0 * 1024 * 1024 * 1024;
};

// The thresholds of the settings (`LowPercent`, `CriticalPercent`, `CriticalGB`).
SpaceThresholds ThresholdsOf(const settings::typSetting& setting);

// Free space as a percentage of the drive's size; 100 for a drive of no size.
double FreePercent(double freeBytes, double totalBytes);

// The level a drive shown at `shown` takes with these figures. A drive of no
// size is normal.
SpaceLevel NextLevel(SpaceLevel shown, double freeBytes, double totalBytes, const SpaceThresholds& thresholds);

// What a level is called where it is named (the options dialog's samples, what
// a screen reader hears of a line): "少ない" for low, "残りわずか" for critical,
// nothing for normal.
const char16_t* LevelName(SpaceLevel level);

}  // namespace warnings
