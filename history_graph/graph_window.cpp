/*
 * Hands the kept history to GraphOf and AxesOf with the same nowMinute each time, so a repaint at
 * another size still shows the same moment.
 */
#include "history_graph/graph_window.h"

#include "history_graph/history_graph_design.h"

namespace history_graph {

void GraphWindow::Form_Load(GraphView& view) {
  view.SetTitle(rt::Text(design::kTitlePrefix) + history_.drive);
  view.Show();
}

HistoryGraph GraphWindow::GraphFor(GraphSize size) const {
  return GraphOf(GraphInput{&history_.samples, history_.totalBytes, history_.thresholds, history_.nowMinute}, size);
}

GraphDrawing GraphWindow::DrawingFor(GraphSize area, int dpi) const {
  GraphDrawing drawing{FrameOf(area, dpi), {}, {}};
  // The frame comes first because its plot size scales both graph and axes; the axes also need the
  // graph's minutes.
  drawing.graph = GraphFor(drawing.frame.plot);
  drawing.axes = AxesOf(drawing.graph, history_.nowMinute, history_.totalBytes, drawing.frame.plot, dpi);
  return drawing;
}

}  // namespace history_graph
