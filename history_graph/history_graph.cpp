/*
 * Turns a drive's samples into pixel positions. The samples are first cut to the week up to now,
 * the forecast is made from those alone, and its time of full sets the right end of the axis; only
 * then can the scale that places the lines be built.
 */
#include "history_graph/history_graph.h"

#include <algorithm>
#include <cmath>

#include "history_graph/graph_scale.h"
#include "history_graph/history_graph_design.h"

namespace history_graph {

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

  warnings::FillForecast forecast;
  HistoryGraph graph;
  const std::optional<double> hours = shown.empty() ? std::nullopt : forecast.HoursUntilFull(shown, now);
  const double fullMinute = hours ? static_cast<double>(now) + *hours * 60 : static_cast<double>(now);
  graph.firstMinute = first;
  // Rounded up so that a fractional time of full still lies on the axis: 2.51 hours is 150.6
  // minutes, so the axis ends 151 minutes after now.
  graph.lastMinute = static_cast<std::int64_t>(std::ceil(fullMinute));
  const GraphScale scale(graph.firstMinute, graph.lastMinute, input.totalBytes, size);

  for (const warnings::FreeSample& sample : shown) {
    graph.freeLine.push_back(scale.At(static_cast<double>(sample.minute), sample.freeBytes));
  }
  const warnings::SpaceThresholds& t = input.thresholds;
  graph.lowLine = scale.Level(input.totalBytes * t.lowPercent / 100);
  // The lower limit counts: with 1000 bytes in total, 5 percent and a criticalBytes of 30, the
  // line stands at 30, not 50.
  graph.criticalLine = scale.Level(std::min(input.totalBytes * t.criticalPercent / 100, t.criticalBytes));
  if (hours) {
    // A forecast exists only when shown is not empty, so back() is valid here.
    graph.forecastLine = GraphLine{scale.At(static_cast<double>(now), shown.back().freeBytes), scale.At(fullMinute, 0)};
    graph.forecastCaption = warnings::FullInText(*hours) + u"（" + design::kForecastBasis + u"）";
  }
  return graph;
}

}  // namespace history_graph
