#pragma once
// Maps minutes and bytes onto a plot: `firstMinute` at x 0, `lastMinute` at
// the right edge, zero bytes at the bottom, `totalBytes` at the top.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "history_graph/history_graph.h"

namespace history_graph {

class GraphScale final {
 public:
  GraphScale(std::int64_t firstMinute, std::int64_t lastMinute, double totalBytes, GraphSize plot)
      : first_(firstMinute),
        span_(std::max<std::int64_t>(lastMinute - firstMinute, 1)),
        total_(totalBytes),
        plot_(plot) {}

  int X(double minute) const {
    const double along = std::clamp((minute - static_cast<double>(first_)) / static_cast<double>(span_), 0.0, 1.0);
    return static_cast<int>(std::lround(along * Right()));
  }
  int Y(double bytes) const {
    const double share = total_ > 0 ? std::clamp(bytes / total_, 0.0, 1.0) : 0.0;
    return static_cast<int>(std::lround(Bottom() - share * Bottom()));
  }
  GraphPoint At(double minute, double bytes) const { return {X(minute), Y(bytes)}; }
  // A level of `bytes` across the whole plot.
  GraphLine Level(double bytes) const { return {{0, Y(bytes)}, {static_cast<int>(Right()), Y(bytes)}}; }
  // An instant from the top of the plot to its bottom.
  GraphLine Instant(double minute) const { return {{X(minute), 0}, {X(minute), static_cast<int>(Bottom())}}; }

  // Pixels between two instants a minute apart.
  double PixelsPerMinute() const { return Right() / static_cast<double>(span_); }

 private:
  double Right() const { return std::max(plot_.width - 1, 0); }
  double Bottom() const { return std::max(plot_.height - 1, 0); }

  std::int64_t first_;
  std::int64_t span_;
  double total_;
  GraphSize plot_;
};

}  // namespace history_graph
