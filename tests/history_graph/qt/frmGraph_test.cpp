#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLayout>

#include "history_graph/history_graph_design.h"
#include "history_graph/qt/frmGraph.h"
#include "window/qt/look.h"

namespace {

using history_graph::GraphPoint;

constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr std::int64_t kStart = 29'000'000;  // minutes of the clock

// A drive of 100 GB losing 1 GB an hour, sampled each minute for `minutes`,
// with 24 GB left at the last sample.
history_graph::DriveHistory Filling(std::int64_t minutes) {
  history_graph::DriveHistory history{u"/data", {}, 100 * kGB, {10, 5, 2 * kGB}, kStart + minutes - 1};
  for (std::int64_t m = 0; m < minutes; ++m) {
    history.samples.push_back({kStart + m, (24.0 * 60 + static_cast<double>(minutes - 1 - m)) * kGB / 60});
  }
  return history;
}

// The picture at the size the window's layout gives it.
QImage Rendered(history_graph::qt::frmGraph& window) {
  window.layout()->activate();
  QImage image(window.picGraph->size(), QImage::Format_RGB32);
  window.picGraph->render(&image);
  return image;
}

history_graph::GraphSize SizeOf(const QImage& image) { return {image.width(), image.height()}; }

QColor Colour(std::uint32_t bgr) { return window::qt::ColorFromBgr(bgr); }

// The picture shows what the core gives: the forecast line reaches zero where
// the core puts the time of full, the thresholds and the history are drawn, and
// the caption (also the picture's tip) names what the forecast rests on.
TEST(FrmGraph, DrawsTheHistoryThresholdsAndTheForecastToFull) {
  const history_graph::GraphWindow core(Filling(360));
  history_graph::qt::frmGraph window(core);
  const QImage image = Rendered(window);
  const history_graph::GraphDrawing drawing = core.DrawingFor(SizeOf(image), 96);
  const history_graph::HistoryGraph& graph = drawing.graph;
  ASSERT_TRUE(graph.forecastLine);
  // The plot's points in the picture.
  const GraphPoint origin = drawing.frame.origin;
  const auto pixel = [&](int x, int y) { return image.pixelColor(origin.x + x, origin.y + y); };

  const GraphPoint full = graph.forecastLine->to;
  EXPECT_EQ(pixel(full.x, full.y), Colour(history_graph::design::kForecastColour));
  const GraphPoint middle{(graph.forecastLine->from.x + full.x) / 2, (graph.forecastLine->from.y + full.y) / 2};
  EXPECT_EQ(pixel(middle.x, middle.y), Colour(history_graph::design::kForecastColour));
  const int across = drawing.frame.plot.width / 2 + 3;  // off the days' grid lines
  EXPECT_EQ(pixel(across, graph.lowLine.from.y), Colour(history_graph::design::kLowColour));
  EXPECT_EQ(pixel(across, graph.criticalLine.from.y), Colour(history_graph::design::kCriticalColour));
  const GraphPoint last = graph.freeLine.back();
  EXPECT_EQ(pixel(last.x - 1, last.y), Colour(history_graph::design::kFreeColour));

  // Every label's text is drawn in its room, below or beside the plot.
  ASSERT_FALSE(drawing.axes.labels.empty());
  for (const history_graph::AxisLabel& label : drawing.axes.labels) {
    int inked = 0;
    for (int y = label.box.top; y < label.box.bottom; ++y) {
      for (int x = label.box.left; x < label.box.right; ++x) {
        if (!image.valid(origin.x + x, origin.y + y)) continue;
        inked += pixel(x, y) != Colour(history_graph::design::kBackground) &&
                 pixel(x, y) != Colour(history_graph::design::kGridColour);
      }
    }
    EXPECT_GT(inked, 0) << QString::fromStdU16String(label.text).toStdString();
  }

  const QString caption = QString::fromUtf8("約1日で満杯（過去6時間の傾向から）");
  EXPECT_EQ(window.lblForecast->text(), caption);
  EXPECT_EQ(window.picGraph->toolTip(), caption);
}

TEST(FrmGraph, TooShortAHistoryDrawsNoForecast) {
  const history_graph::GraphWindow core(Filling(59));
  history_graph::qt::frmGraph window(core);
  const QImage image = Rendered(window);
  // No pixel of the forecast's colour, the background where one would end; no caption, no tip.
  int forecastPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      forecastPixels += image.pixelColor(x, y) == Colour(history_graph::design::kForecastColour);
  }
  EXPECT_EQ(forecastPixels, 0);
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), Colour(history_graph::design::kBackground));
  EXPECT_TRUE(window.lblForecast->text().isEmpty());
  EXPECT_TRUE(window.picGraph->toolTip().isEmpty());
}

TEST(FrmGraph, TitleAndClose) {
  history_graph::GraphWindow core(Filling(10));
  history_graph::qt::frmGraph window(core);
  int closed = 0;
  QObject::connect(&window, &history_graph::qt::frmGraph::closed, [&closed] { ++closed; });
  core.Form_Load(window);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("空き容量の推移 – /data"));
  EXPECT_TRUE(window.isVisible());
  window.Close();
  window.Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
