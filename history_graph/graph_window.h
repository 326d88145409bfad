#pragma once
// The graph window of one drive, for every front end over GraphView: it keeps
// what the graph shows (a copy of the drive's history as it was when the window
// opened), sets the title and gives the front end the graph for its size.

#include <vector>

#include "history_graph/graph_axes.h"
#include "history_graph/history_graph.h"
#include "runtime/text.h"

namespace history_graph {

class GraphView {
 public:
  virtual ~GraphView() = default;
  virtual void SetTitle(const rt::Text& title) = 0;
  virtual void Show() = 0;
  // Destroys the window; the front end then tells the program.
  virtual void Close() = 0;
};

// What the window shows of a drive.
struct DriveHistory final {
  rt::Text drive;
  std::vector<warnings::FreeSample> samples;
  double totalBytes = 0;
  warnings::SpaceThresholds thresholds;
  std::int64_t nowMinute = 0;
};

// What a front end draws on the graph's drawing area: the plot's place, the
// graph and its axes in the plot's coordinates.
struct GraphDrawing final {
  GraphFrame frame;
  HistoryGraph graph;
  GraphAxes axes;
};

class GraphWindow final {
 public:
  explicit GraphWindow(DriveHistory history) : history_(std::move(history)) {}

  // Titles the window "空き容量の推移 – <drive>" and shows it.
  void Form_Load(GraphView& view);

  const rt::Text& Drive() const { return history_.drive; }
  // The graph on a plot of `size`.
  HistoryGraph GraphFor(GraphSize size) const;
  // The framed graph with its axes on a drawing area of `area` at `dpi`.
  GraphDrawing DrawingFor(GraphSize area, int dpi) const;

 private:
  DriveHistory history_;
};

}  // namespace history_graph
