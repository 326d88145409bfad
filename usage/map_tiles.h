#pragma once
// The tree map of one folder: its entries' tiles, squarified by allocated size,
// and inside each big enough folder tile its own entries, to a few levels;
// each tile with its colour and, when there is room, its label.

#include <cstdint>
#include <vector>

#include "runtime/text.h"
#include "usage/treemap.h"
#include "usage/usage_tree.h"

namespace usage {

struct MapTile final {
  PixelRect rect;
  int depth = 1;        // 1 for the shown folder's own entries
  std::size_t row = 0;  // the list row of the shown folder's entry it lies in
  EntryId entry = 0;
  std::uint32_t colour = 0;  // 0x00BBGGRR
  std::uint32_t textColour = 0;
  rt::Text label;  // empty where there is no room for one
};

// The tiles of `rows` (the shown folder's entries, in list order) within a map of
// `width` by `height` pixels; sizes of the design data are multiplied by `scale`.
// Outer tiles come before the tiles inside them.
std::vector<MapTile> LayOutMap(const UsageTree& tree, const std::vector<EntryId>& rows, int width, int height,
                               double scale);

// The list row of the outermost tile under (x, y), or -1.
int RowAt(const std::vector<MapTile>& tiles, int x, int y);

}  // namespace usage
