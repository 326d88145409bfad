#include "window/contrast.h"

#include <algorithm>
#include <cmath>

namespace window::contrast {
namespace {

// One 8-bit sRGB channel as linear light.
double Linear(std::uint32_t channel) {
  const double value = static_cast<double>(channel & 0xFF) / 255;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(std::uint32_t bgr) {
  return 0.2126 * Linear(bgr) + 0.7152 * Linear(bgr >> 8) + 0.0722 * Linear(bgr >> 16);
}

double Ratio(std::uint32_t first, std::uint32_t second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace window::contrast
