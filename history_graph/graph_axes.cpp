#include "history_graph/graph_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "history_graph/graph_scale.h"
#include "history_graph/history_graph_design.h"
#include "panel/capacity_text.h"
#include "runtime/number.h"

namespace history_graph {
namespace {

constexpr std::int64_t kDayMinutes = 24 * 60;
constexpr std::int64_t kWeekDays = warnings::kHistoryMinutes / kDayMinutes;

int AtDpi(int pixels, int dpi) { return static_cast<int>(std::lround(static_cast<double>(pixels) * dpi / 96)); }

// "今" for now, "3日前" before it, "2日後" after it.
rt::Text DayLabel(std::int64_t days) {
  if (days == 0) return design::kNowLabel;
  return rt::NumberText(static_cast<std::int64_t>(std::llabs(days))) +
         (days < 0 ? design::kDaysAgoSuffix : design::kDaysAheadSuffix);
}

rt::Text SizeLabel(double bytes) { return bytes > 0 ? panel::F_GetSizeText(bytes) : rt::Text(design::kZeroLabel); }

// Every how many days a label stands, so that two labels are at least
// `distance` pixels apart.
std::int64_t DayStep(const GraphScale& scale, int distance) {
  const double dayPixels = scale.PixelsPerMinute() * kDayMinutes;
  if (dayPixels <= 0) return kWeekDays;
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(distance / dayPixels)));
}

}  // namespace

GraphFrame FrameOf(GraphSize area, int dpi) {
  const int left = AtDpi(design::kPlotLeft, dpi);
  const int top = AtDpi(design::kPlotTop, dpi);
  return {{left, top},
          {std::max(area.width - left - AtDpi(design::kPlotRight, dpi), 1),
           std::max(area.height - top - AtDpi(design::kPlotBottom, dpi), 1)}};
}

GraphAxes AxesOf(const HistoryGraph& graph, std::int64_t nowMinute, double totalBytes, GraphSize plot, int dpi) {
  const GraphScale scale(graph.firstMinute, graph.lastMinute, totalBytes, plot);
  GraphAxes axes;

  // The days: the forecast reaches a week ahead at the most.
  const int dayDistance = AtDpi(design::kDayLabelDistance, dpi);
  const std::int64_t step = DayStep(scale, dayDistance);
  const int below = plot.height + AtDpi(2, dpi);
  const int belowEnd = plot.height + AtDpi(design::kPlotBottom, dpi);
  for (std::int64_t days = -kWeekDays; days <= kWeekDays; ++days) {
    const std::int64_t minute = nowMinute + days * kDayMinutes;
    if (days % step != 0 || minute < graph.firstMinute || minute > graph.lastMinute) continue;
    const GraphLine line = scale.Instant(static_cast<double>(minute));
    axes.gridLines.push_back(line);
    // A label at the plot's left edge would run into the size labels.
    const int x = line.from.x;
    if (x - dayDistance / 2 < 0) continue;
    axes.labels.push_back(
        {{x - dayDistance / 2, below, x + dayDistance / 2, belowEnd}, DayLabel(days), LabelAlign::kCentre});
  }

  // The sizes: quarters, or halves where quarters stand too close.
  const int sizeDistance = AtDpi(design::kSizeLabelDistance, dpi);
  const int parts = plot.height >= 4 * sizeDistance ? 4 : 2;
  const int leftEdge = -AtDpi(design::kPlotLeft, dpi);
  const int rightEdge = -AtDpi(4, dpi);
  for (int part = 0; part <= parts; ++part) {
    const double bytes = totalBytes * part / parts;
    const GraphLine line = scale.Level(bytes);
    axes.gridLines.push_back(line);
    const int y = line.from.y;
    axes.labels.push_back(
        {{leftEdge, y - sizeDistance / 2, rightEdge, y + sizeDistance / 2}, SizeLabel(bytes), LabelAlign::kRight});
  }
  return axes;
}

}  // namespace history_graph
