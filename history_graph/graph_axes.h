#pragma once
// The graph's frame and axes: where the plot lies in the drawing area (room
// on the left for the sizes, below for the days), and its grid lines and
// labels, so that a reader sees when the drive held how much.

#include <vector>

#include "history_graph/history_graph.h"
#include "runtime/text.h"

namespace history_graph {

// The plot inside a drawing area: `origin` is the plot's top left corner in
// the area's coordinates; every other figure here is in the plot's.
struct GraphFrame final {
  GraphPoint origin;
  GraphSize plot;
};

// The frame on a drawing area of `area` pixels at `dpi` dots per inch.
GraphFrame FrameOf(GraphSize area, int dpi);

// A label's room, right and bottom outside it. Its text stands in the middle
// of the room, or against its right edge (a size, beside the plot's left edge).
struct LabelBox final {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const LabelBox&) const = default;
};
enum class LabelAlign { kCentre, kRight };

struct AxisLabel final {
  LabelBox box;
  rt::Text text;
  LabelAlign align = LabelAlign::kCentre;
  bool operator==(const AxisLabel&) const = default;
};

struct GraphAxes final {
  std::vector<GraphLine> gridLines;
  std::vector<AxisLabel> labels;
};

// The axes of `graph` on a plot of `plot` pixels at `dpi`: a grid line and a
// label at each whole day from now ("3日前", "今", "2日後"; every second or
// further day where days stand close; none at the plot's left edge, where the
// sizes stand), and at each quarter of the drive's
// `totalBytes` (as the lines write sizes: "0", "25GB", ... "100GB"; halves only
// on a low plot).
GraphAxes AxesOf(const HistoryGraph& graph, std::int64_t nowMinute, double totalBytes, GraphSize plot, int dpi);

}  // namespace history_graph
