#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "history_graph/graph_axes.h"

namespace {

using history_graph::AxisLabel;
using history_graph::GraphSize;
using history_graph::LabelAlign;
using warnings::FreeSample;

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr std::int64_t kStart = 29'000'000;  // minutes of the clock
constexpr std::int64_t kNow = kStart + 359;  // after six hours of samples

// Six hours of samples, one a minute, of a 100 GB drive that is full `fullAfterHours`
// after now (losing the same each minute), or that keeps 50 GB.
std::vector<FreeSample> SixHours(double fullAfterHours) {
  warnings::FreeHistory history;
  for (std::int64_t m = 0; m <= kNow - kStart; ++m) {
    const double left = static_cast<double>(kNow - kStart - m) + fullAfterHours * 60;
    history.Add({kStart + m, fullAfterHours > 0 ? left * kGB / 60 / 100 : 50 * kGB});
  }
  return history.Samples();
}

std::vector<std::u16string> Texts(const std::vector<AxisLabel>& labels, LabelAlign align) {
  std::vector<std::u16string> texts;
  for (const AxisLabel& label : labels) {
    if (label.align == align) texts.push_back(label.text);
  }
  return texts;
}

const AxisLabel* Find(const std::vector<AxisLabel>& labels, const std::u16string& text) {
  for (const AxisLabel& label : labels) {
    if (label.text == text) return &label;
  }
  return nullptr;
}

TEST(GraphFrame, LeavesRoomForTheLabelsAtTheWindowsDpi) {
  const history_graph::GraphFrame at96 = history_graph::FrameOf({480, 260}, 96);
  EXPECT_EQ(at96.origin, (history_graph::GraphPoint{56, 10}));
  EXPECT_EQ(at96.plot.width, 480 - 56 - 24);
  EXPECT_EQ(at96.plot.height, 260 - 10 - 20);
  const history_graph::GraphFrame at192 = history_graph::FrameOf({960, 520}, 192);
  EXPECT_EQ(at192.origin, (history_graph::GraphPoint{112, 20}));
  EXPECT_EQ(at192.plot.width, 2 * at96.plot.width);
  // A window too small for the labels still has a plot of a pixel.
  EXPECT_EQ(history_graph::FrameOf({10, 10}, 96).plot.width, 1);
}

// Days from now below the plot, sizes beside it; labels never closer than
// their texts need, and none under the sizes at the plot's left edge.
TEST(GraphAxes, DaysFromNowAndQuartersOfTheDrive) {
  struct Case {
    const char* what;
    double fullAfterHours;  // 0: no forecast
    GraphSize plot;
    int dpi;
    std::vector<std::u16string> days;
    std::vector<std::u16string> sizes;
  };
  const std::vector<std::u16string> quarters{u"0", u"25GB", u"50GB", u"75GB", u"100GB"};
  const Case cases[] = {
      {"the week up to now",
       0,
       {701, 301},
       96,
       {u"6日前", u"5日前", u"4日前", u"3日前", u"2日前", u"1日前", u"今"},
       quarters},
      {"six days ahead: every third day", 144, {301, 301}, 96, {u"3日前", u"今", u"3日後", u"6日後"}, quarters},
      {"twice the dots: twice the room",
       0,
       {501, 150},
       192,
       {u"6日前", u"4日前", u"2日前", u"今"},
       {u"0", u"50GB", u"100GB"}},
  };
  for (const Case& c : cases) {
    const std::vector<FreeSample> samples = SixHours(c.fullAfterHours);
    const history_graph::HistoryGraph graph =
        history_graph::GraphOf({&samples, 100 * kGB, {10, 5, 2 * kGB}, kNow}, c.plot);
    ASSERT_EQ(graph.forecastLine.has_value(), c.fullAfterHours > 0) << c.what;
    const history_graph::GraphAxes axes = history_graph::AxesOf(graph, kNow, 100 * kGB, c.plot, c.dpi);
    EXPECT_EQ(Texts(axes.labels, LabelAlign::kCentre), c.days) << c.what;
    EXPECT_EQ(Texts(axes.labels, LabelAlign::kRight), c.sizes) << c.what;

    // "今" stands where the history ends; the sizes' middles on their levels.
    const AxisLabel* now = Find(axes.labels, u"今");
    ASSERT_NE(now, nullptr) << c.what;
    EXPECT_EQ((now->box.left + now->box.right) / 2, graph.freeLine.back().x) << c.what;
    EXPECT_GE(now->box.top, c.plot.height) << c.what;
    const AxisLabel* full = Find(axes.labels, u"100GB");
    const AxisLabel* empty = Find(axes.labels, u"0");
    ASSERT_TRUE(full && empty) << c.what;
    EXPECT_EQ((full->box.top + full->box.bottom) / 2, 0) << c.what;
    EXPECT_EQ((empty->box.top + empty->box.bottom) / 2, c.plot.height - 1) << c.what;
    EXPECT_LE(empty->box.right, 0) << c.what;
    // Each label has a grid line: the days' across the plot, the sizes' along it.
    EXPECT_GE(axes.gridLines.size(), axes.labels.size()) << c.what;
  }
}

}  // namespace
