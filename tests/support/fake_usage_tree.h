/*
 * Keeps all entries in one vector whose index is the entry's id, with the root at 0 as its own
 * parent. Adding a file or removing an entry walks up the parents to correct their figures.
 * Removed entries are only marked, so the ids of the others stay valid.
 */
#pragma once
// A usage tree the test fills itself, for the usage view's tests: a folder's
// figures are the sums of what lies below it; the scan's progress is set by the
// test, and the wake the view handed to Start can be called by it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "usage/usage_tree.h"

namespace test {

class FakeUsageTree final : public usage::UsageTree {
 public:
  // The parent must already exist, and `bytes` counts only for files. With folder 1 under the
  // root, adding a 10-byte file there returns id 2 and adds 10 bytes and one file to entries 2, 1
  // and 0.
  usage::EntryId Add(usage::EntryId parent, const std::string& name, std::uint64_t bytes, bool folder) {
    nodes_.push_back({{name, 0, 0, folder, {}}, parent, {}, false});
    const auto id = static_cast<usage::EntryId>(nodes_.size() - 1);
    nodes_[parent].children.push_back(id);
    if (!folder) Grow(id, bytes, 1);
    return id;
  }

  void Start(const std::string& root, std::function<void()> wake) override {
    started.push_back(root);
    arrived = std::move(wake);
    nodes_[0].facts.name = root;
  }
  void Cancel() override { ++cancels; }
  usage::ScanProgress TakeArrived() override { return progress; }
  usage::EntryId Root() const override { return 0; }
  usage::EntryFacts Facts(usage::EntryId entry) const override { return nodes_[entry].facts; }
  std::vector<usage::EntryId> Children(usage::EntryId folder) const override {
    std::vector<usage::EntryId> kept;
    for (usage::EntryId c : nodes_[folder].children) {
      if (!nodes_[c].removed) kept.push_back(c);
    }
    return kept;
  }
  usage::EntryId Parent(usage::EntryId entry) const override { return nodes_[entry].parent; }
  // Joins the names from the root down, as in root + "/a" + "/f".
  std::string PathOf(usage::EntryId entry) const override {
    return entry == 0 ? nodes_[0].facts.name : PathOf(nodes_[entry].parent) + "/" + nodes_[entry].facts.name;
  }
  void Remove(usage::EntryId entry) override {
    nodes_[entry].removed = true;
    const usage::EntryFacts facts = nodes_[entry].facts;
    // Starts at the parent, so the removed entry keeps its own figures.
    for (usage::EntryId up = nodes_[entry].parent;; up = nodes_[up].parent) {
      nodes_[up].facts.allocated -= facts.allocated;
      nodes_[up].facts.files -= facts.files;
      if (up == 0) break;
    }
  }

  std::vector<std::string> started;
  int cancels = 0;
  usage::ScanProgress progress;
  std::function<void()> arrived;

 private:
  struct Node {
    usage::EntryFacts facts;
    usage::EntryId parent;
    std::vector<usage::EntryId> children;
    bool removed;
  };
  void Grow(usage::EntryId from, std::uint64_t bytes, std::uint64_t files) {
    for (usage::EntryId e = from;; e = nodes_[e].parent) {
      nodes_[e].facts.allocated += bytes;
      nodes_[e].facts.files += files;
      // The root is its own parent, so without this break the walk would never end.
      if (e == 0) break;
    }
  }
  // The root exists from construction, so entries can be added before Start gives it its name.
  std::vector<Node> nodes_{{{"", 0, 0, true, {}}, 0, {}, false}};
};

}  // namespace test
