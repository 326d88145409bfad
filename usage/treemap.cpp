#include "usage/treemap.h"

#include <algorithm>
#include <cmath>

namespace usage {
namespace {

// The worst aspect ratio of a row of areas `sum` (largest `largest`, smallest
// `smallest`) laid along a side of length `side`.
double Worst(double sum, double largest, double smallest, double side) {
  const double side2 = side * side;
  const double sum2 = sum * sum;
  return std::max(side2 * largest / sum2, sum2 / (side2 * smallest));
}

// Places the areas of `order[first..last)` as one row along the shorter side
// of `room` and takes the row's strip off `room`. The last row and the last
// rectangle of a row take what is left, so rounding never leaves a sliver.
void PlaceRow(const std::vector<double>& areas, const std::vector<std::size_t>& order, std::size_t first,
              std::size_t last, bool lastRow, Rect& room, std::vector<Rect>& out) {
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += areas[order[i]];
  const bool column = room.width >= room.height;  // the row stands along the left edge
  const double length = column ? room.height : room.width;
  double thickness = column ? room.width : room.height;
  if (!lastRow && length > 0) thickness = std::min(thickness, sum / length);
  double at = column ? room.top : room.left;
  const double end = at + length;
  for (std::size_t i = first; i < last; ++i) {
    const double share = sum > 0 ? areas[order[i]] / sum * length : 0;
    const double extent = i + 1 == last ? end - at : std::min(share, end - at);
    out[order[i]] = column ? Rect{room.left, at, thickness, extent} : Rect{at, room.top, extent, thickness};
    at += extent;
  }
  if (column) {
    room.left += thickness;
    room.width -= thickness;
  } else {
    room.top += thickness;
    room.height -= thickness;
  }
}

}  // namespace

std::vector<Rect> Squarify(const std::vector<double>& sizes, const Rect& bounds) {
  std::vector<Rect> out(sizes.size(), Rect{bounds.left, bounds.top, 0, 0});
  std::vector<std::size_t> order;
  double total = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] > 0) {
      order.push_back(i);
      total += sizes[i];
    }
  }
  if (order.empty() || bounds.width <= 0 || bounds.height <= 0) return out;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
  const double scale = bounds.Area() / total;
  std::vector<double> areas(sizes.size(), 0);
  for (std::size_t i : order) areas[i] = sizes[i] * scale;

  Rect room = bounds;
  std::size_t first = 0;
  while (first < order.size()) {
    const double side = std::min(room.width, room.height);
    double sum = areas[order[first]];
    const double largest = sum;
    double smallest = sum;
    double worst = Worst(sum, largest, smallest, side);
    std::size_t last = first + 1;
    while (last < order.size()) {
      const double next = areas[order[last]];
      const double with = Worst(sum + next, largest, next, side);
      if (with > worst) break;
      sum += next;
      smallest = next;
      worst = with;
      ++last;
    }
    PlaceRow(areas, order, first, last, last == order.size(), room, out);
    first = last;
  }
  return out;
}

double AspectRatio(const Rect& rect) {
  const double shorter = std::min(rect.width, rect.height);
  if (shorter <= 0) return 0;
  return std::max(rect.width, rect.height) / shorter;
}

PixelRect ToPixels(const Rect& rect) {
  const auto round = [](double v) { return static_cast<int>(std::lround(v)); };
  const int left = round(rect.left);
  const int top = round(rect.top);
  return {left, top, round(rect.left + rect.width) - left, round(rect.top + rect.height) - top};
}

}  // namespace usage
