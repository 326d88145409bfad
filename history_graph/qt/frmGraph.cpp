/*
 * Paints the graph and shows it in a window under its forecast caption. Each paint asks the core
 * for a fresh drawing at the widget's current size, so a resize needs no code of its own, while
 * the caption is read once in the constructor. A close by the user and one by Close both end in
 * closeEvent, which reports them through a single closed signal.
 */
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

void DrawLine(QPainter& painter, const history_graph::GraphLine& line, std::uint32_t colour, int width) {
  painter.setPen(QPen(window::qt::ColorFromBgr(colour), width));
  painter.drawLine(At(line.from), At(line.to));
}

void DrawAxes(QPainter& painter, const history_graph::GraphAxes& axes) {
  for (const history_graph::GraphLine& line : axes.gridLines) DrawLine(painter, line, design::kGridColour, 1);
  painter.setPen(window::qt::ColorFromBgr(design::kLabelColour));
  for (const history_graph::AxisLabel& label : axes.labels) {
    // QRect's corner constructor counts the bottom right point as inside, while the label's right
    // and bottom lie outside, hence the 1: left 10 and right 20 become 10 to 19, ten pixels wide.
    const QRect box(QPoint(label.box.left, label.box.top), QPoint(label.box.right - 1, label.box.bottom - 1));
    const Qt::Alignment across = label.align == history_graph::LabelAlign::kRight ? Qt::AlignRight : Qt::AlignHCenter;
    painter.drawText(box, static_cast<int>(across | Qt::AlignVCenter), QString::fromStdU16String(label.text));
  }
}

}  // namespace

// Keeps only a reference, so the core must outlive this widget.
GraphPicture::GraphPicture(const history_graph::GraphWindow& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("picGraph"));
}

void GraphPicture::paintEvent(QPaintEvent*) {
  // Qt's pixels are the design's, whatever the screen's dots per inch.
  const history_graph::GraphDrawing drawing = core_.DrawingFor({width(), height()}, 96);
  const history_graph::HistoryGraph& graph = drawing.graph;
  QPainter painter(this);
  painter.fillRect(rect(), window::qt::ColorFromBgr(design::kBackground));
  painter.translate(drawing.frame.origin.x, drawing.frame.origin.y);
  // The grid goes first so that the graph's lines are painted over it; the free-space line comes
  // last and lies on top.
  DrawAxes(painter, drawing.axes);
  DrawLine(painter, graph.lowLine, design::kLowColour, design::kLineWidth);
  DrawLine(painter, graph.criticalLine, design::kCriticalColour, design::kLineWidth);
  if (graph.forecastLine) DrawLine(painter, *graph.forecastLine, design::kForecastColour, design::kLineWidth);
  QPolygon free;
  for (const history_graph::GraphPoint& point : graph.freeLine) free << At(point);
  painter.setPen(QPen(window::qt::ColorFromBgr(design::kFreeColour), design::kLineWidth));
  painter.drawPolyline(free);
}

frmGraph::frmGraph(const history_graph::GraphWindow& core)
    : lblForecast(new QLabel), picGraph(new GraphPicture(core, nullptr)) {
  setObjectName(QStringLiteral("frmGraph"));
  // Closing only hides the window, so the object is still there while closed is handled, and
  // deleting it is left to its owner.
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
  // A repeated close is accepted but emits nothing more. The flag is set before the signal, so a
  // close made by a receiver also stops here.
  if (closing_) return;
  closing_ = true;
  emit closed();
}

}  // namespace history_graph::qt
