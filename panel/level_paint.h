#pragma once
// How a low or a critical line is drawn: on a band of its own background (an
// amber for low, a red for critical) in a text colour that reads on it. The
// bands are chosen for the user's own colours, so that the panel's background,
// the low band and the critical band differ in lightness, not only in hue (also
// as seen with a protanopia or a deuteranopia), and the text reads on its band
// at 4.5:1 or better.

#include <cstdint>
#include <optional>

#include "warnings/space_level.h"

namespace panel {

struct LevelPaint final {
  std::uint32_t band = 0;  // 0x00BBGGRR
  std::uint32_t text = 0;  // 0x00BBGGRR
  friend bool operator==(const LevelPaint&, const LevelPaint&) = default;
};

struct LevelPaints final {
  LevelPaint low;
  LevelPaint critical;
  friend bool operator==(const LevelPaints&, const LevelPaints&) = default;
};

// The lightness ratio (as a contrast ratio) the design keeps between the
// background and each band and between the two bands, for every vision.
inline constexpr double kLevelsApart = 2.0;
// What text needs on its band.
inline constexpr double kLevelTextContrast = 4.5;

// The bands and texts for lines of text colour `fore` on background `back`
// (0x00BBGGRR). The line's own text colour is kept where it reads on the band.
LevelPaints LevelPaintsFor(std::uint32_t fore, std::uint32_t back);

// The paint of `level` among `paints`; none for a normal line.
std::optional<LevelPaint> PaintOf(const LevelPaints& paints, warnings::SpaceLevel level);

// The tray icon's badge for `level`: a disc of the level's band for the
// panel's design colours, ringed in its text colour so that it shows on light
// and dark notification areas alike; none for normal.
std::optional<LevelPaint> BadgeOf(warnings::SpaceLevel level);

}  // namespace panel
