#include "panel/level_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "panel/panel_design.h"
#include "window/contrast.h"

namespace panel {
namespace {

namespace contrast = window::contrast;

constexpr std::uint32_t kAmber = 0x00B0FF;  // the low band's hue
constexpr std::uint32_t kRed = 0x0000D0;    // the critical band's hue
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The lightness each band has where nothing pushes it away: a light amber and
// a dark red, far apart from each other.
constexpr double kLowLuminance = 0.45;
constexpr double kCriticalLuminance = 0.06;
// A hue's shades: from black through the hue to a pale tint of it (white is
// mixed in at most this much, so the tint keeps its hue).
constexpr int kShadeSteps = 16;
constexpr double kMostWhite = 0.6;
constexpr std::size_t kShades = 2 * kShadeSteps + 1;

struct Shade final {
  std::uint32_t bgr = 0;
  std::array<double, 3> seen{};  // the luminance in each of contrast::kVisions
};

std::array<double, 3> SeenLuminances(std::uint32_t bgr) {
  std::array<double, 3> seen{};
  for (std::size_t i = 0; i < seen.size(); ++i) seen[i] = contrast::SeenLuminance(bgr, contrast::kVisions[i]);
  return seen;
}

std::uint32_t Mix(std::uint32_t bgr, std::uint32_t toward, double share) {
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double from = (bgr >> shift) & 0xFF;
    const double to = (toward >> shift) & 0xFF;
    mixed |= static_cast<std::uint32_t>(std::lround(from + (to - from) * share)) << shift;
  }
  return mixed;
}

std::array<Shade, kShades> ShadesOf(std::uint32_t hue) {
  std::array<Shade, kShades> shades{};
  for (int step = -kShadeSteps; step <= kShadeSteps; ++step) {
    const double share = static_cast<double>(step) / kShadeSteps;
    const std::uint32_t bgr = share < 0 ? Mix(hue, kBlack, -share) : Mix(hue, kWhite, share * kMostWhite);
    shades[static_cast<std::size_t>(step + kShadeSteps)] = {bgr, SeenLuminances(bgr)};
  }
  return shades;
}

const std::array<Shade, kShades>& LowShades() {
  static const std::array<Shade, kShades> shades = ShadesOf(kAmber);
  return shades;
}

const std::array<Shade, kShades>& CriticalShades() {
  static const std::array<Shade, kShades> shades = ShadesOf(kRed);
  return shades;
}

// The least lightness ratio of two colours over the visions.
double Apart(const std::array<double, 3>& first, const std::array<double, 3>& second) {
  double least = contrast::RatioOfLuminances(first[0], second[0]);
  for (std::size_t i = 1; i < first.size(); ++i) {
    least = std::min(least, contrast::RatioOfLuminances(first[i], second[i]));
  }
  return least;
}

// How far a shade is from the lightness its band has by design.
double Strain(const Shade& shade, double designed) {
  return std::abs(std::log((shade.seen[0] + 0.05) / (designed + 0.05)));
}

std::uint32_t TextOn(std::uint32_t band, std::uint32_t fore) {
  if (contrast::Ratio(fore, band) >= kLevelTextContrast) return fore;
  return contrast::Ratio(kBlack, band) >= contrast::Ratio(kWhite, band) ? kBlack : kWhite;
}

}  // namespace

// Of the pairs of shades, the one whose three colours lie furthest apart (up
// to what the design asks for), and of those the one nearest the designed
// lightness of each band.
LevelPaints LevelPaintsFor(std::uint32_t fore, std::uint32_t back) {
  const std::array<double, 3> background = SeenLuminances(back);
  const Shade* bestLow = nullptr;
  const Shade* bestCritical = nullptr;
  double bestApart = -1;
  double bestStrain = 0;
  for (const Shade& low : LowShades()) {
    const double lowApart = Apart(low.seen, background);
    for (const Shade& critical : CriticalShades()) {
      const double apart =
          std::min({lowApart, Apart(critical.seen, background), Apart(low.seen, critical.seen), kLevelsApart});
      const double strain = Strain(low, kLowLuminance) + Strain(critical, kCriticalLuminance);
      if (apart > bestApart || (apart == bestApart && strain < bestStrain)) {
        bestLow = &low;
        bestCritical = &critical;
        bestApart = apart;
        bestStrain = strain;
      }
    }
  }
  return {{bestLow->bgr, TextOn(bestLow->bgr, fore)}, {bestCritical->bgr, TextOn(bestCritical->bgr, fore)}};
}

std::optional<LevelPaint> PaintOf(const LevelPaints& paints, warnings::SpaceLevel level) {
  switch (level) {
    case warnings::SpaceLevel::Low:
      return paints.low;
    case warnings::SpaceLevel::Critical:
      return paints.critical;
    case warnings::SpaceLevel::Normal:
      break;
  }
  return std::nullopt;
}

std::optional<LevelPaint> BadgeOf(warnings::SpaceLevel level) {
  static const LevelPaints design = LevelPaintsFor(kLineFore, kPanelBack);
  return PaintOf(design, level);
}

}  // namespace panel
