#pragma once
// The week on a graph: a drive's free space over its kept history, the level
// thresholds as horizontal lines and the forecast's straight line to full, all
// in window coordinates (x to the right, y down, 0..size-1), so that a front
// end only draws the polyline, the lines and the caption.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/text.h"
#include "warnings/fill_forecast.h"
#include "warnings/space_level.h"

namespace history_graph {

struct GraphPoint final {
  int x = 0;
  int y = 0;
  bool operator==(const GraphPoint&) const = default;
};

struct GraphLine final {
  GraphPoint from;
  GraphPoint to;
  bool operator==(const GraphLine&) const = default;
};

struct GraphSize final {
  int width = 0;
  int height = 0;
};

// What the graph shows of one drive.
struct GraphInput final {
  const std::vector<warnings::FreeSample>* samples = nullptr;
  double totalBytes = 0;
  warnings::SpaceThresholds thresholds;
  std::int64_t nowMinute = 0;
};

struct HistoryGraph final {
  // The free space of the samples of the last kHistoryMinutes up to now, oldest
  // first; samples after now (a clock set back) are left out.
  std::vector<GraphPoint> freeLine;
  GraphLine lowLine;
  GraphLine criticalLine;
  // From the last sample's free space at now to zero at the time the forecast
  // gives; none with too little history or a drive that does not fill.
  std::optional<GraphLine> forecastLine;
  // "約5時間で満杯（過去6時間の傾向から）", or empty without a forecast.
  rt::Text forecastCaption;
  // The time axis: a week before now, to now or to the forecast's time of full.
  std::int64_t firstMinute = 0;
  std::int64_t lastMinute = 0;
};

// The graph of `input` on a window of `size`. The time axis runs from a week
// before now to now, or to the forecast's time of full when there is one; the
// free space axis from zero at the bottom to the drive's size at the top.
HistoryGraph GraphOf(const GraphInput& input, GraphSize size);

}  // namespace history_graph
