#pragma once
// The squarified tree map: rectangles whose areas are proportional to the sizes
// they stand for, laid out in rows along the shorter side of the room left so
// that each row's worst aspect ratio is as near 1 as the sizes allow.

#include <cstdint>
#include <vector>

namespace usage {

struct Rect final {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Area() const { return width * height; }
};

// One rectangle per size, in the order of `sizes`, together filling `bounds`
// (a size of 0 or less gets an empty rectangle at the bounds' corner). The
// larger sizes are placed first, from the top left.
std::vector<Rect> Squarify(const std::vector<double>& sizes, const Rect& bounds);

// The longer side over the shorter; 0 for an empty rectangle.
double AspectRatio(const Rect& rect);

// A rectangle on whole pixels: its edges are rounded, so neighbours stay
// neighbours without gaps or overlaps.
struct PixelRect final {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
PixelRect ToPixels(const Rect& rect);

}  // namespace usage
