/*
 * Checks the lines that GraphOf works out for the free space of a drive, in pixels of a fixed
 * plot. Samples go in with a drive size, thresholds and a current time; out come the two threshold
 * lines, the points of the past week and, when the history allows it, a forecast line with its
 * caption. Time runs to the right, and y grows downwards, from a full 100 GB free at 0 to nothing
 * free at the bottom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "history_graph/history_graph.h"

namespace {

using history_graph::GraphInput;
using history_graph::GraphLine;
using history_graph::GraphOf;
using history_graph::GraphPoint;
using history_graph::HistoryGraph;
using warnings::FreeSample;

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr std::int64_t kStart = 29'000'000;          // minutes of the clock
constexpr history_graph::GraphSize kSize{701, 301};  // x 0..700, y 0..300
constexpr int kRight = 700;
constexpr int kBottom = 300;

// Makes one sample a minute from kStart on, with freeAt giving the free bytes for the minute's
// number. The samples pass through FreeHistory, so the graph gets them in the form that class
// hands out.
std::vector<FreeSample> Minutes(std::int64_t count, const std::function<double(double)>& freeAt) {
  warnings::FreeHistory history;
  for (std::int64_t m = 0; m < count; ++m) history.Add({kStart + m, freeAt(static_cast<double>(m))});
  return history.Samples();
}

// The input holds a pointer to the samples, so they must stay alive during the call.
HistoryGraph Graph(const std::vector<FreeSample>& samples, std::int64_t now) {
  return GraphOf(GraphInput{&samples, 100 * kGB, {10, 5, 2 * kGB}, now}, kSize);
}

TEST(HistoryGraph, ThresholdsAreLevelLinesAcrossTheWindow) {
  const std::vector<FreeSample> samples = Minutes(10, [](double) { return 50 * kGB; });
  const HistoryGraph graph = Graph(samples, kStart + 9);
  // Low at 10 % of 100 GB; critical at the smaller of 5 % and 2 GB.
  EXPECT_EQ(graph.lowLine, (GraphLine{{0, 270}, {kRight, 270}}));
  // 2 GB is the smaller limit here, 2 % of the height of 300, so the line lies 6 above the bottom
  // at 294. The 5 % limit would lie at 285.
  EXPECT_EQ(graph.criticalLine, (GraphLine{{0, 294}, {kRight, 294}}));
}

// Without a forecast the week fills the whole width. A sample half a week old with 50 GB free
// lands at x 350 and y 150, and one exactly a week old still counts, at x 0.
TEST(HistoryGraph, PointsOfTheWeekUpToNow) {
  struct Case {
    const char* what;
    std::vector<FreeSample> samples;
    std::int64_t now;
    std::vector<GraphPoint> points;
  };
  const std::int64_t now = kStart + 7 * 24 * 60;
  const Case cases[] = {
      {"no history", {}, now, {}},
      {"older than a week is left out, now at the right edge",
       {{kStart - 1, 10 * kGB}, {kStart, 100 * kGB}, {kStart + 7 * 12 * 60, 50 * kGB}, {now, 0}},
       now,
       {{0, 0}, {350, 150}, {kRight, kBottom}}},
      {"clock set back: samples after now are left out",
       {{kStart, 100 * kGB}, {now, 50 * kGB}, {now + 60, 40 * kGB}},
       now,
       {{0, 0}, {kRight, 150}}},
  };
  for (const Case& c : cases) {
    const HistoryGraph graph = Graph(c.samples, c.now);
    EXPECT_EQ(graph.freeLine, c.points) << c.what;
    EXPECT_FALSE(graph.forecastLine) << c.what;
  }
}

// Free space falls by 1 GB an hour, so the time of full is known exactly. In the first case 1440
// minutes remain after minute 359. In the last, now is minute 119 and later samples are ignored;
// 1741 minutes remain, about 29 hours, which the caption gives as one day.
TEST(HistoryGraph, ForecastLineMeetsZeroAtTheStatedTime) {
  struct Case {
    const char* what;
    std::int64_t minutes;   // one sample a minute, 1 GB less each hour
    std::int64_t nowAfter;  // now, in minutes after the first sample
    double fullAfter;       // where the samples reach zero, in the same minutes
    bool forecast;
    const char16_t* caption;
  };
  const Case cases[] = {
      {"a day left", 360, 359, 359 + 24 * 60, true, u"約1日で満杯（過去6時間の傾向から）"},
      {"5 hours left", 360, 359, 359 + 5 * 60, true, u"約5時間で満杯（過去6時間の傾向から）"},
      {"too short a history", 59, 58, 600, false, u""},
      {"clock set back: too short up to now", 360, 58, 1860, false, u""},
      {"clock set back: enough up to now", 360, 119, 1860, true, u"約1日で満杯（過去6時間の傾向から）"},
  };
  for (const Case& c : cases) {
    const std::vector<FreeSample> samples = Minutes(c.minutes, [&](double m) { return (c.fullAfter - m) * kGB / 60; });
    const HistoryGraph graph = Graph(samples, kStart + c.nowAfter);
    EXPECT_EQ(graph.forecastCaption, c.caption) << c.what;
    if (!c.forecast) {
      EXPECT_FALSE(graph.forecastLine) << c.what;
      ASSERT_FALSE(graph.freeLine.empty()) << c.what;
      // With no forecast there is no future to draw, so now stays at the right edge.
      EXPECT_EQ(graph.freeLine.back().x, kRight) << c.what;
      continue;
    }
    ASSERT_TRUE(graph.forecastLine) << c.what;
    // Zero at the right edge, which is the time of full; now where the week ends.
    EXPECT_EQ(graph.forecastLine->to, (GraphPoint{kRight, kBottom})) << c.what;
    const double weekMinutes = 7 * 24 * 60;
    // The axis covers the past week and the time left until full. With a day left, now lies at 700
    // * 10080 / 11520 = 612.5, and the check allows 2 pixels for rounding.
    const double nowX = kRight * weekMinutes / (weekMinutes + c.fullAfter - static_cast<double>(c.nowAfter));
    EXPECT_NEAR(graph.forecastLine->from.x, nowX, 2) << c.what;
    // It starts where the drawn history ends.
    EXPECT_EQ(graph.forecastLine->from, graph.freeLine.back()) << c.what;
  }
}

}  // namespace
