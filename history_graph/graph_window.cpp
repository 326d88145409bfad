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

}  // namespace history_graph
