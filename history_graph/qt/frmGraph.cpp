#include "history_graph/qt/frmGraph.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>

#include "history_graph/history_graph_design.h"
#include "window/qt/look.h"

namespace history_graph::qt {

namespace {

QPoint At(history_graph::GraphPoint point) { return {point.x, point.y}; }

void DrawLine(QPainter& painter, const history_graph::GraphLine& line, std::uint32_t colour) {
  painter.setPen(QPen(window::qt::ColorFromBgr(colour), design::kLineWidth));
  painter.drawLine(At(line.from), At(line.to));
}

}  // namespace

GraphPicture::GraphPicture(const history_graph::GraphWindow& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("picGraph"));
}

void GraphPicture::paintEvent(QPaintEvent*) {
  const history_graph::HistoryGraph graph = core_.GraphFor({width(), height()});
  QPainter painter(this);
  painter.fillRect(rect(), window::qt::ColorFromBgr(design::kBackground));
  DrawLine(painter, graph.lowLine, design::kLowColour);
  DrawLine(painter, graph.criticalLine, design::kCriticalColour);
  if (graph.forecastLine) DrawLine(painter, *graph.forecastLine, design::kForecastColour);
  QPolygon free;
  for (const history_graph::GraphPoint& point : graph.freeLine) free << At(point);
  painter.setPen(QPen(window::qt::ColorFromBgr(design::kFreeColour), design::kLineWidth));
  painter.drawPolyline(free);
}

frmGraph::frmGraph(const history_graph::GraphWindow& core)
    : lblForecast(new QLabel), picGraph(new GraphPicture(core, nullptr)) {
  setObjectName(QStringLiteral("frmGraph"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The caption is fixed by the history the window was opened with.
  const QString caption = QString::fromStdU16String(core.GraphFor({1, 1}).forecastCaption);
  lblForecast->setObjectName(QStringLiteral("lblForecast"));
  lblForecast->setText(caption);
  lblForecast->setVisible(!caption.isEmpty());
  picGraph->setToolTip(caption);
  auto* column = new QVBoxLayout(this);
  column->addWidget(lblForecast);
  column->addWidget(picGraph, 1);
  resize(design::kWindowWidth, design::kWindowHeight);
}

void frmGraph::SetTitle(const rt::Text& title) { setWindowTitle(QString::fromStdU16String(title)); }

void frmGraph::Show() {
  show();
  raise();
  activateWindow();
}

void frmGraph::Close() { close(); }

void frmGraph::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_) return;
  closing_ = true;
  emit closed();
}

}  // namespace history_graph::qt
