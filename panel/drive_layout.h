#pragma once
// Where the drive lines go and how large window and frame become: the arithmetic of
// the panel's layout, in twips, apart from the labels that report the line sizes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace panel {

// The size of one filled line's label, as the label reports it after taking its text.
struct SlotSize final {
  float width;
  float height;
};

// The places of the filled lines and the sizes of window and frame.
struct PanelLayout final {
  std::vector<std::int16_t> tops;  // top edge of line j inside the frame
  std::int16_t windowWidth = 0;
  std::int16_t windowHeight = 0;
  std::int16_t frameWidth = 0;
  std::int16_t frameHeight = 0;
};

// Every line's left edge inside the frame.
inline constexpr std::int16_t kLineLeft = 100;
// Window and frame are this much wider than the widest line.
inline constexpr std::int16_t kBesideLines = 190;

// Stacks the lines from the top, 1.2 line heights apart (each step rounded half to
// even), and sizes window and frame to the widest line and the last step. The sums
// are 16-bit twips like the rest of the layout; a sum that would pass 32767 stays at
// 32767, so with very large fonts the last lines gather at that edge instead of
// wrapping round to a negative place where nothing could be seen.
PanelLayout LayOutLines(std::span<const SlotSize> lines);

// The line whose row holds the height `y` inside the frame: a row reaches from
// its line's top to the next line's top (the last to the frame's bottom), so the
// gap below a line belongs to it. None above the first line or below the frame.
std::optional<std::size_t> LineAt(const PanelLayout& layout, float y);

}  // namespace panel
