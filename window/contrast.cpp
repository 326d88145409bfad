/*
 * Turns 0x00BBGGRR colours into luminances and contrast ratios. A colour is split into channels,
 * made linear, passed through a deficiency's matrix if one is asked for, and summed by weight.
 * Ratios are taken from luminances, so simulated ones can be compared by the same function.
 */
#include "window/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace window::contrast {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Linear RGB to linear RGB as the deficiency's dichromat sees it (severity 1).
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
// The weights add up to 1, so white has luminance 1 and black 0.
constexpr std::array<double, 3> kLuminanceWeights{0.2126, 0.7152, 0.0722};

// One 8-bit sRGB channel as linear light.
double Linear(std::uint32_t channel) {
  // The mask drops the higher channels that LinearRgb's shifts leave in place.
  const double value = static_cast<double>(channel & 0xFF) / 255;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Red is the lowest byte; the result's red, green, blue order must match the weights and the
// matrix columns.
std::array<double, 3> LinearRgb(std::uint32_t bgr) { return {Linear(bgr), Linear(bgr >> 8), Linear(bgr >> 16)}; }

double LuminanceOf(const std::array<double, 3>& rgb) {
  double sum = 0;
  for (std::size_t i = 0; i < 3; ++i) sum += kLuminanceWeights[i] * rgb[i];
  return sum;
}

// A simulated channel outside the displayable range is clipped, as a screen shows it.
std::array<double, 3> Seen(const Matrix& matrix, const std::array<double, 3>& rgb) {
  std::array<double, 3> seen{};
  for (std::size_t row = 0; row < 3; ++row) {
    double sum = 0;
    for (std::size_t column = 0; column < 3; ++column) sum += matrix[row][column] * rgb[column];
    seen[row] = std::clamp(sum, 0.0, 1.0);
  }
  return seen;
}

}  // namespace

double RelativeLuminance(std::uint32_t bgr) { return LuminanceOf(LinearRgb(bgr)); }

double RatioOfLuminances(double first, double second) {
  // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, in either
  // order.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double Ratio(std::uint32_t first, std::uint32_t second) {
  return RatioOfLuminances(RelativeLuminance(first), RelativeLuminance(second));
}

double SeenLuminance(std::uint32_t bgr, Vision vision) {
  switch (vision) {
    case Vision::Protanopia:
      return LuminanceOf(Seen(kProtanopia, LinearRgb(bgr)));
    case Vision::Deuteranopia:
      return LuminanceOf(Seen(kDeuteranopia, LinearRgb(bgr)));
    case Vision::Typical:
      break;
  }
  return RelativeLuminance(bgr);
}

}  // namespace window::contrast
