#include "panel/drive_layout.h"

#include <algorithm>
#include <limits>

#include "runtime/number.h"

namespace panel {
namespace {

// The first line starts this far below the frame's top edge, which lies 90 twips
// above the window's, so 60 twips below the window's top edge.
constexpr double kFirstTop = 150;
// The window ends 7 twips below the frame, and both end 90 twips right of the
// widest line (kBesideLines beyond its width).
constexpr double kWindowBelowLines = 67;
constexpr double kFrameBelowLines = 150;

// A twips figure in the layout's 16-bit range, whole, halves to even.
std::int16_t Twips16(double twips) {
  constexpr double kMin = std::numeric_limits<std::int16_t>::min();
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(rt::RoundHalfEven(twips), kMin, kMax));
}

}  // namespace

PanelLayout LayOutLines(std::span<const SlotSize> lines) {
  PanelLayout layout;
  layout.tops.reserve(lines.size());
  std::int16_t a = 0;  // running top offset
  std::int16_t b = 0;  // widest width
  for (const SlotSize& line : lines) {
    layout.tops.push_back(Twips16(a + kFirstTop));
    if (line.width > b) b = Twips16(line.width);
    const double height = line.height;
    a = Twips16(a + height + height * 0.2);
  }
  layout.windowHeight = Twips16(a + kWindowBelowLines);
  layout.frameHeight = Twips16(a + kFrameBelowLines);
  layout.windowWidth = Twips16(b + kBesideLines);
  layout.frameWidth = layout.windowWidth;
  return layout;
}

std::optional<std::size_t> LineAt(const PanelLayout& layout, float y) {
  if (layout.tops.empty() || y < layout.tops.front() || y >= layout.frameHeight) return std::nullopt;
  const auto below = std::upper_bound(layout.tops.begin(), layout.tops.end(), y);
  return static_cast<std::size_t>(below - layout.tops.begin()) - 1;
}

}  // namespace panel
