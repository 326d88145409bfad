/*
 * Turns a folder's entries into a flat list of coloured, labelled rectangles and finds the row
 * under a point in it. LayOutMap starts Layout::Place on the whole map at depth 1; Place
 * squarifies one level, appends its tiles and calls itself for the folders large enough to open.
 * The flat order carries the nesting, since an outer tile is appended before its contents, and
 * each tile keeps the list row it belongs to.
 */
#include "usage/map_tiles.h"

#include <algorithm>
#include <cmath>

#include "usage/entry_text.h"
#include "usage/usage_design.h"

namespace usage {
namespace {

struct Scaled final {
  int labelStrip;
  int border;
  int openMinimum;
  int labelWidth;
  int labelHeight;
};

Scaled ScaledDesign(double scale) {
  const auto px = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
  return {px(design::kLabelStrip), px(design::kBorder), px(design::kOpenMinimum), px(design::kLabelMinWidth),
          px(design::kLabelMinHeight)};
}

// A problem outranks the kind of entry, so an unreadable folder does not get a folder colour.
// Depth counts from 1, and levels deeper than the colour table reuse its last colour.
std::uint32_t ColourOf(const EntryFacts& facts, int depth) {
  if (!facts.unreadable.empty()) return design::kUnreadableColour;
  if (!facts.folder) return design::kFileColour;
  const std::size_t level =
      std::min<std::size_t>(static_cast<std::size_t>(depth - 1), design::kFolderColours.size() - 1);
  return design::kFolderColours[level];
}

// Largest first; the stable sort leaves entries of equal size in the order the tree gave them, so
// their tiles do not swap places between layouts of the same children.
std::vector<EntryId> BySize(const UsageTree& tree, std::vector<EntryId> entries) {
  std::vector<std::pair<std::uint64_t, EntryId>> sized;
  for (EntryId e : entries) sized.emplace_back(tree.Facts(e).allocated, e);
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < sized.size(); ++i) entries[i] = sized[i].second;
  return entries;
}

// Carries what every level of the recursion shares. The tree and the output vector are held by
// reference and must outlive it.
class Layout final {
 public:
  Layout(const UsageTree& tree, double scale, std::vector<MapTile>& out)
      : tree_(tree), design_(ScaledDesign(scale)), out_(out) {}

  // Lays `entries` into `room`; `row` is the list row they lie in (-1: each is its own row).
  void Place(const std::vector<EntryId>& entries, const Rect& room, int depth, long row) {
    std::vector<EntryFacts> facts;
    std::vector<double> sizes;
    for (EntryId e : entries) {
      facts.push_back(tree_.Facts(e));
      sizes.push_back(static_cast<double>(facts.back().allocated));
    }
    const std::vector<Rect> rects = Squarify(sizes, room);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const PixelRect rect = ToPixels(rects[i]);
      // A tile that rounds to no pixels is dropped together with its contents, as the recursion
      // comes after this.
      if (rect.width <= 0 || rect.height <= 0) continue;
      // At the top level the index counts dropped entries too, so it still matches the list row;
      // deeper levels inherit the row of their outermost folder.
      const std::size_t ownRow = row < 0 ? i : static_cast<std::size_t>(row);
      MapTile tile{rect, depth, ownRow, entries[i], ColourOf(facts[i], depth), design::kDarkText, {}};
      if (tile.colour == design::kFolderColours[0]) tile.textColour = design::kLightText;
      if (rect.width >= design_.labelWidth && rect.height >= design_.labelHeight) {
        tile.label = NameText(facts[i].name) + u" " + SizeText(facts[i].allocated);
      }
      out_.push_back(std::move(tile));
      if (facts[i].folder && depth < design::kMapDepth && rect.width >= design_.openMinimum &&
          rect.height >= design_.openMinimum) {
        // With a border of 2 and a label strip of 16, a 100 by 80 tile at (0, 0) leaves 96 by 62
        // at (2, 16).
        const Rect inner{static_cast<double>(rect.left + design_.border),
                         static_cast<double>(rect.top + design_.labelStrip),
                         static_cast<double>(rect.width - 2 * design_.border),
                         static_cast<double>(rect.height - design_.labelStrip - design_.border)};
        Place(BySize(tree_, tree_.Children(entries[i])), inner, depth + 1, static_cast<long>(ownRow));
      }
    }
  }

 private:
  const UsageTree& tree_;
  Scaled design_;
  std::vector<MapTile>& out_;
};

}  // namespace

std::vector<MapTile> LayOutMap(const UsageTree& tree, const std::vector<EntryId>& rows, int width, int height,
                               double scale) {
  std::vector<MapTile> tiles;
  if (width <= 0 || height <= 0) return tiles;
  Layout(tree, scale, tiles).Place(rows, Rect{0, 0, static_cast<double>(width), static_cast<double>(height)}, 1, -1);
  return tiles;
}

// Only depth 1 counts, so a point on a nested tile yields the row of the folder around it. Right
// and bottom edges are exclusive, which gives a shared edge to one tile.
int RowAt(const std::vector<MapTile>& tiles, int x, int y) {
  for (const MapTile& tile : tiles) {
    const PixelRect& r = tile.rect;
    if (tile.depth == 1 && x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height) {
      return static_cast<int>(tile.row);
    }
  }
  return -1;
}

}  // namespace usage
