#include "history_graph/history_graph.h"

#include <algorithm>
#include <cmath>

#include "history_graph/history_graph_design.h"

namespace history_graph {

namespace {

// Maps minutes and bytes onto the window: `firstMinute` at x 0, `lastMinute`
// at the right edge, zero bytes at the bottom, `totalBytes` at the top.
class Axes final {
 public:
  Axes(std::int64_t firstMinute, std::int64_t lastMinute, double totalBytes, GraphSize size)
      : first_(firstMinute),
        span_(std::max<std::int64_t>(lastMinute - firstMinute, 1)),
        total_(totalBytes),
        size_(size) {}

  GraphPoint At(double minute, double bytes) const {
    const double right = std::max(size_.width - 1, 0);
    const double bottom = std::max(size_.height - 1, 0);
    const double share = total_ > 0 ? std::clamp(bytes / total_, 0.0, 1.0) : 0.0;
    const double along = std::clamp((minute - static_cast<double>(first_)) / static_cast<double>(span_), 0.0, 1.0);
    return {static_cast<int>(std::lround(along * right)), static_cast<int>(std::lround(bottom - share * bottom))};
  }

  GraphLine Level(double bytes) const {
    return {At(static_cast<double>(first_), bytes), At(static_cast<double>(first_ + span_), bytes)};
  }

 private:
  std::int64_t first_;
  std::int64_t span_;
  double total_;
  GraphSize size_;
};

}  // namespace

HistoryGraph GraphOf(const GraphInput& input, GraphSize size) {
  static const std::vector<warnings::FreeSample> kNoSamples;
  const std::vector<warnings::FreeSample>& all = input.samples ? *input.samples : kNoSamples;
  const std::int64_t now = input.nowMinute;
  const std::int64_t first = now - warnings::kHistoryMinutes;

  // Samples up to now only: after the clock was set back the history may still
  // hold minutes that have not come yet.
  std::vector<warnings::FreeSample> shown;
  for (const warnings::FreeSample& sample : all) {
    if (sample.minute >= first && sample.minute <= now) shown.push_back(sample);
  }

  HistoryGraph graph;
  warnings::FillForecast forecast;
  const std::optional<double> hours = shown.empty() ? std::nullopt : forecast.HoursUntilFull(shown, now);
  const double fullMinute = hours ? static_cast<double>(now) + *hours * 60 : static_cast<double>(now);
  const Axes axes(first, static_cast<std::int64_t>(std::ceil(fullMinute)), input.totalBytes, size);

  for (const warnings::FreeSample& sample : shown) {
    graph.freeLine.push_back(axes.At(static_cast<double>(sample.minute), sample.freeBytes));
  }
  const warnings::SpaceThresholds& t = input.thresholds;
  graph.lowLine = axes.Level(input.totalBytes * t.lowPercent / 100);
  graph.criticalLine = axes.Level(std::min(input.totalBytes * t.criticalPercent / 100, t.criticalBytes));
  if (hours) {
    graph.forecastLine = GraphLine{axes.At(static_cast<double>(now), shown.back().freeBytes), axes.At(fullMinute, 0)};
    graph.forecastCaption = warnings::FullInText(*hours) + u"（" + design::kForecastBasis + u"）";
  }
  return graph;
}

}  // namespace history_graph
