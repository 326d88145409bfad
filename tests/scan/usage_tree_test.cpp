// The usage tree: batches entering it, sums up the chain, removal, order.

#include "scan/usage_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folder_listing.h"
#include "scan/tree_filler.h"

namespace scan {
namespace {

struct Child {
  std::string name;
  EntryKind kind;
  std::uint64_t allocated;
  bool counted = true;
};

FolderBatch Batch(EntryIndex folder, const std::vector<Child>& children, std::uint64_t own = 0) {
  FolderBatch batch;
  batch.folder = folder;
  batch.ownAllocatedBytes = own;
  batch.ownApparentBytes = own;
  for (const Child& c : children) {
    ListedChild child;
    child.kind = c.kind;
    child.allocatedBytes = c.allocated;
    child.apparentBytes = c.allocated / 2;
    child.countedFile = c.counted && c.kind != EntryKind::kFolder;
    child.nameLength = static_cast<std::uint16_t>(c.name.size());
    batch.children.push_back(child);
    batch.names += c.name;
  }
  return batch;
}

// root (own 4096)
//   docs/ (4096)     1      - a.txt 1000, b.txt 3000 (another name of a file counted elsewhere: 0)
//   big.iso 50000    2
//   media/ (4096)    3      - films/ (4096) 7 - x.mkv 100000
//   link             4      (a symbolic link counts as a file)
UsageTree SampleTree() {
  UsageTree tree = TreeFiller::StartTree("/data");
  TreeFiller::Add(tree, Batch(kRootEntry,
                              {{"docs", EntryKind::kFolder, 4096},
                               {"big.iso", EntryKind::kFile, 50000},
                               {"media", EntryKind::kFolder, 4096},
                               {"link", EntryKind::kLink, 0}},
                              4096));
  TreeFiller::Add(tree, Batch(1, {{"a.txt", EntryKind::kFile, 1000}, {"b.txt", EntryKind::kFile, 0, false}}));
  TreeFiller::Add(tree, Batch(3, {{"films", EntryKind::kFolder, 4096}}));
  TreeFiller::Add(tree, Batch(7, {{"x.mkv", EntryKind::kFile, 100000}}));
  return tree;
}

TEST(UsageTree, SumsEveryFolderBelowAndCountsEachFileOnce) {
  const UsageTree tree = SampleTree();
  ASSERT_EQ(tree.Size(), 9u);
  struct Row {
    EntryIndex entry;
    std::uint64_t allocated;
    std::uint64_t files;
  };
  for (const Row& row : {Row{kRootEntry, 4096 + 4096 + 1000 + 50000 + 4096 + 4096 + 100000, 4}, Row{1, 5096, 1},
                         Row{3, 108192, 1}, Row{7, 104096, 1}, Row{6, 0, 0}, Row{2, 50000, 1}}) {
    EXPECT_EQ(tree.AllocatedBytes(row.entry), row.allocated) << tree.Path(row.entry);
    EXPECT_EQ(tree.Files(row.entry), row.files) << tree.Path(row.entry);
  }
  EXPECT_EQ(tree.ApparentBytes(3), 2048u + 2048u + 50000u);
  EXPECT_TRUE(tree.Listed(7));
  EXPECT_FALSE(tree.Listed(8));
}

TEST(UsageTree, NamesPathsAndOrder) {
  const UsageTree tree = SampleTree();
  const std::string sep(1, platform::kScanPathSeparator);
  EXPECT_EQ(tree.Name(kRootEntry), "/data");
  EXPECT_EQ(tree.Name(8), "x.mkv");
  EXPECT_EQ(tree.Path(8), "/data" + sep + "media" + sep + "films" + sep + "x.mkv");
  EXPECT_EQ(tree.Parent(8), 7u);
  EXPECT_EQ(tree.Parent(kRootEntry), kNoEntry);
  EXPECT_EQ(tree.Children(kRootEntry), (std::vector<EntryIndex>{1, 2, 3, 4}));
  EXPECT_EQ(tree.ChildrenBySize(kRootEntry), (std::vector<EntryIndex>{3, 2, 1, 4}));
  EXPECT_TRUE(tree.Children(2).empty());

  // Equal sizes: name byte order; a root path that ends with the separator keeps one.
  UsageTree rooted = TreeFiller::StartTree(sep);
  TreeFiller::Add(rooted, Batch(kRootEntry, {{"b", EntryKind::kFile, 10}, {"a", EntryKind::kFile, 10}}));
  EXPECT_EQ(rooted.ChildrenBySize(kRootEntry), (std::vector<EntryIndex>{2, 1}));
  EXPECT_EQ(rooted.Path(1), sep + "b");
}

TEST(UsageTree, RemovalLeavesEverySumAboveAndStaysOutOfLaterBatches) {
  UsageTree tree = TreeFiller::StartTree("/data");
  TreeFiller::Add(tree, Batch(kRootEntry, {{"media", EntryKind::kFolder, 4096}, {"keep", EntryKind::kFile, 10}}));
  TreeFiller::Add(tree, Batch(1, {{"films", EntryKind::kFolder, 4096}, {"song", EntryKind::kFile, 500}}));
  const std::uint64_t before = tree.AllocatedBytes(kRootEntry);
  EXPECT_EQ(before, 4096u + 10 + 4096 + 500);

  tree.Remove(3);  // media/films, not yet listed
  EXPECT_TRUE(tree.Removed(3));
  EXPECT_EQ(tree.AllocatedBytes(1), 4096u + 500);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), before - 4096);
  EXPECT_EQ(tree.Children(1), (std::vector<EntryIndex>{4}));

  // What the scan finds below a removed folder counts in it, not above it.
  TreeFiller::Add(tree, Batch(3, {{"x.mkv", EntryKind::kFile, 100000}}));
  EXPECT_EQ(tree.AllocatedBytes(3), 104096u);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), before - 4096);
  EXPECT_EQ(tree.Files(kRootEntry), 2u);

  tree.Remove(4);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), 4096u + 10);
  EXPECT_EQ(tree.Files(kRootEntry), 1u);
  // Nothing changes on removing the root, a removed entry or an index past the end.
  for (const EntryIndex entry : {kRootEntry, EntryIndex{3}, EntryIndex{99}}) tree.Remove(entry);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), 4096u + 10);
}

TEST(UsageTree, KeepsNameBytesAndProblems) {
  UsageTree tree = TreeFiller::StartTree("/data");
  FolderBatch batch =
      Batch(kRootEntry, {{std::string("caf\xe9"), EntryKind::kFile, 1}, {"locked", EntryKind::kFolder, 4096}});
  TreeFiller::Add(tree, batch);
  FolderBatch locked = Batch(2, {});
  locked.problem = ReadProblem::kAccessDenied;
  TreeFiller::Add(tree, locked);
  EXPECT_EQ(tree.Name(1), "caf\xe9");
  EXPECT_EQ(tree.Problem(2), ReadProblem::kAccessDenied);
  EXPECT_EQ(tree.Problem(1), ReadProblem::kNone);
  EXPECT_TRUE(tree.Listed(2));
}

// A file's allocation is kept in units of 512 bytes; one past that (5 TiB, or a
// size that is no multiple of the unit) keeps its exact figure all the same.
TEST(UsageTree, KeepsAllocationsPastTheEntrysUnit) {
  constexpr std::uint64_t kHuge = 5ull << 40;
  UsageTree tree = TreeFiller::StartTree("/data");
  TreeFiller::Add(tree, Batch(kRootEntry, {{"huge", EntryKind::kFile, kHuge},
                                           {"odd", EntryKind::kFile, 1000},
                                           {"even", EntryKind::kFile, 4096}}));
  EXPECT_EQ(tree.AllocatedBytes(1), kHuge);
  EXPECT_EQ(tree.AllocatedBytes(2), 1000u);
  EXPECT_EQ(tree.AllocatedBytes(3), 4096u);
  EXPECT_EQ(tree.ApparentBytes(1), kHuge / 2);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), kHuge + 1000 + 4096);
  tree.Remove(1);
  EXPECT_EQ(tree.AllocatedBytes(kRootEntry), 5096u);
}

}  // namespace
}  // namespace scan
