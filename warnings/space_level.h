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

// The text colours (0x00BBGGRR) of a low line (a dark amber) and of a critical
// one (a dark red): both read at 4.5:1 or better on the lines' default
// background, where the default white text does not.
inline constexpr std::uint32_t kWarningFore = 0x001E3C;
inline constexpr std::uint32_t kAlarmFore = 0x000050;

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

}  // namespace warnings
