#include <gtest/gtest.h>

#include "tests/support/fake_usage_tree.h"
#include "usage/map_tiles.h"
#include "usage/usage_design.h"

namespace {

// a/ (600: a/b/ (400: a/b/c/ (300: a/b/c/d 300), a/b/e 100), a/f 200), g 300, h 1.
class MapTilesTest : public ::testing::Test {
 protected:
  MapTilesTest() {
    a = tree.Add(0, "a", 0, true);
    const usage::EntryId b = tree.Add(a, "b", 0, true);
    const usage::EntryId c = tree.Add(b, "c", 0, true);
    tree.Add(c, "d", 300, false);
    tree.Add(b, "e", 100, false);
    tree.Add(a, "f", 200, false);
    g = tree.Add(0, "g", 300, false);
    h = tree.Add(0, "h", 1, false);
  }

  test::FakeUsageTree tree;
  usage::EntryId a = 0, g = 0, h = 0;
};

bool Inside(const usage::PixelRect& inner, const usage::PixelRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Folders open to three levels, each inside its folder's tile below the label
// strip; every tile carries the list row of its outer tile and the colour of
// its depth or kind; the big tiles are labelled, a sliver is not.
TEST_F(MapTilesTest, NestedToThreeLevelsColouredByDepthBigOnesLabelled) {
  const std::vector<usage::MapTile> tiles = usage::LayOutMap(tree, {a, g, h}, 600, 400, 1);
  const usage::MapTile* outer = nullptr;
  int deepest = 0;
  for (const usage::MapTile& tile : tiles) {
    deepest = std::max(deepest, tile.depth);
    EXPECT_TRUE(Inside(tile.rect, {0, 0, 600, 400}));
    if (tile.entry == a) outer = &tile;
    if (tile.depth > 1) {
      ASSERT_NE(outer, nullptr);
      EXPECT_EQ(tile.row, 0u);
      EXPECT_TRUE(
          Inside(tile.rect, {outer->rect.left + usage::design::kBorder, outer->rect.top + usage::design::kLabelStrip,
                             outer->rect.width - 2 * usage::design::kBorder,
                             outer->rect.height - usage::design::kLabelStrip - usage::design::kBorder}));
    }
    const bool folder = tree.Facts(tile.entry).folder;
    EXPECT_EQ(tile.colour, folder ? usage::design::kFolderColours[static_cast<std::size_t>(tile.depth - 1)]
                                  : usage::design::kFileColour);
  }
  EXPECT_EQ(deepest, usage::design::kMapDepth);  // d (at depth 4) is not drawn
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->label, u"a 1KB");
  for (const usage::MapTile& tile : tiles) {
    if (tile.entry == h) {
      EXPECT_TRUE(tile.label.empty()) << "a sliver carries no label";
    }
  }
  EXPECT_EQ(usage::RowAt(tiles, outer->rect.left + 1, outer->rect.top + 1), 0);
  EXPECT_EQ(usage::RowAt(tiles, 600, 400), -1);
}

// On a screen of twice the density the map has twice the pixels and the
// design's sizes double with it: the same tiles, each twice as large.
TEST_F(MapTilesTest, TwiceTheDensityGivesTheSameMapTwiceAsLarge) {
  const std::vector<usage::MapTile> normal = usage::LayOutMap(tree, {a, g, h}, 600, 400, 1);
  const std::vector<usage::MapTile> dense = usage::LayOutMap(tree, {a, g, h}, 1200, 800, 2);
  ASSERT_EQ(normal.size(), dense.size());
  for (std::size_t i = 0; i < normal.size(); ++i) {
    EXPECT_EQ(dense[i].entry, normal[i].entry);
    EXPECT_EQ(dense[i].label, normal[i].label);
    EXPECT_NEAR(dense[i].rect.left, 2 * normal[i].rect.left, 2) << i;
    EXPECT_NEAR(dense[i].rect.width, 2 * normal[i].rect.width, 2) << i;
    EXPECT_NEAR(dense[i].rect.height, 2 * normal[i].rect.height, 2) << i;
  }
}

}  // namespace
