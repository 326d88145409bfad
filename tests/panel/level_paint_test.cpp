#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "panel/level_paint.h"

namespace {

// The figures are checked here with a colour model of the test's own: sRGB to
// linear light, the luminance of WCAG 2, and the dichromat simulations of
// Machado, Oliveira and Fernandes (2009, severity 1.0) on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix kTypical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
struct NamedVision {
  const char* name;
  const Matrix& matrix;
};
const NamedVision kVisions[] = {{"typical", kTypical}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}};

double Luminance(std::uint32_t bgr, const Matrix& vision) {
  std::array<double, 3> linear{};
  for (int channel = 0; channel < 3; ++channel) {
    const double value = ((bgr >> (8 * channel)) & 0xFF) / 255.0;
    linear[channel] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  }
  const double weights[] = {0.2126, 0.7152, 0.0722};
  double luminance = 0;
  for (int row = 0; row < 3; ++row) {
    const double seen = vision[row][0] * linear[0] + vision[row][1] * linear[1] + vision[row][2] * linear[2];
    luminance += weights[row] * std::clamp(seen, 0.0, 1.0);
  }
  return luminance;
}

double Contrast(std::uint32_t first, std::uint32_t second, const Matrix& vision = kTypical) {
  const double a = Luminance(first, vision);
  const double b = Luminance(second, vision);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Colours {
  const char* what;
  std::uint32_t fore;
  std::uint32_t back;
};

// The panel's default (white on a light blue), white on black, black on white,
// and colours users pick: a mid grey, backgrounds of the bands' own hues, a
// dark blue, a dark green, a saturated purple.
constexpr Colours kColourTable[] = {
    {"default", 0xFFFFFF, 0xFF8080},        {"black", 0xFFFFFF, 0x000000},      {"white", 0x000000, 0xFFFFFF},
    {"grey", 0x000000, 0x808080},           {"amber", 0x000000, 0x00B0FF},      {"red", 0xFFFFFF, 0x0000D0},
    {"navy", 0x00FFFF, 0x800000},           {"dark green", 0xFFFFFF, 0x003300}, {"purple", 0xFFFFFF, 0xD30134},
    {"black on black", 0x000000, 0x000000},
};

// The checks every pair of colours passes: the text reads on each band; the
// background, the low band and the critical band differ in lightness in each
// vision, so neither level is told from the normal line or from the other by
// hue alone.
void ExpectReadableAndApart(const Colours& colours) {
  const panel::LevelPaints paints = panel::LevelPaintsFor(colours.fore, colours.back);
  for (const panel::LevelPaint& paint : {paints.low, paints.critical}) {
    EXPECT_GE(Contrast(paint.text, paint.band), 4.5) << colours.what << std::hex << " band " << paint.band;
  }
  for (const NamedVision& vision : kVisions) {
    const double lowToNormal = Contrast(paints.low.band, colours.back, vision.matrix);
    const double criticalToNormal = Contrast(paints.critical.band, colours.back, vision.matrix);
    const double lowToCritical = Contrast(paints.low.band, paints.critical.band, vision.matrix);
    EXPECT_GE(std::min({lowToNormal, criticalToNormal, lowToCritical}), 1.9)
        << colours.what << " " << vision.name << ": low/normal " << lowToNormal << ", critical/normal "
        << criticalToNormal << ", low/critical " << lowToCritical;
  }
}

TEST(LevelPaints, ReadAndStandApartOnTheTableOfColours) {
  for (const Colours& colours : kColourTable) ExpectReadableAndApart(colours);
}

// Any background a user can choose, from a fixed sequence of them.
TEST(LevelPaints, ReadAndStandApartOnAnyBackground) {
  std::mt19937 colours(20270104);
  std::uniform_int_distribution<std::uint32_t> any(0, 0xFFFFFF);
  for (int i = 0; i < 400; ++i) ExpectReadableAndApart({"chosen", any(colours), any(colours)});
}

// The bands follow the user's colours: a black and a white background get
// different bands, each lighter or darker than that background as it must; the
// low band stays the lighter of the two (amber and red keep their usual
// order), and the line's own text colour is kept where it reads on a band.
TEST(LevelPaints, FollowTheUsersColours) {
  const panel::LevelPaints onBlack = panel::LevelPaintsFor(0xFFFFFF, 0x000000);
  const panel::LevelPaints onWhite = panel::LevelPaintsFor(0x000000, 0xFFFFFF);
  EXPECT_NE(onBlack, onWhite);
  for (const Colours& colours : kColourTable) {
    const panel::LevelPaints paints = panel::LevelPaintsFor(colours.fore, colours.back);
    EXPECT_GT(Luminance(paints.low.band, kTypical), Luminance(paints.critical.band, kTypical)) << colours.what;
    for (const panel::LevelPaint& paint : {paints.low, paints.critical}) {
      if (Contrast(colours.fore, paint.band) >= 4.5) {
        EXPECT_EQ(paint.text, colours.fore) << colours.what;
      }
    }
  }
  // A critical red on black is lighter than the black; on white both bands are darker.
  EXPECT_GT(Luminance(onBlack.critical.band, kTypical), 0.04);
  EXPECT_LT(Luminance(onWhite.low.band, kTypical), 0.5);
}

TEST(LevelPaints, OnlyWarningsArePainted) {
  const panel::LevelPaints paints = panel::LevelPaintsFor(0xFFFFFF, 0xFF8080);
  EXPECT_EQ(panel::PaintOf(paints, warnings::SpaceLevel::Low), paints.low);
  EXPECT_EQ(panel::PaintOf(paints, warnings::SpaceLevel::Critical), paints.critical);
  EXPECT_FALSE(panel::PaintOf(paints, warnings::SpaceLevel::Normal));
}

}  // namespace
