/*
 * Presents a scan::Scanner and its tree as the usage core's UsageTree. Start creates the scanner,
 * TakeArrived polls it for new results, and the queries read the tree it owns. Start must come
 * before any query or Remove, which use the scanner without a check; Cancel and TakeArrived also
 * work without one.
 */
#include "usage/scan_tree.h"

#include "runtime/text.h"
#include "scan/problem_text.h"
#include "scan/scanner.h"

namespace usage {
namespace {

class ScanTree final : public UsageTree {
 public:
  void Start(const std::string& root, std::function<void()> arrived) override {
    // The new scanner is built before the assignment destroys the old one, so the old scan is told
    // to stop first.
    Cancel();
    scanner_ = std::make_unique<scan::Scanner>(root, std::move(arrived));
  }

  void Cancel() override {
    if (scanner_) scanner_->Cancel();
  }

  ScanProgress TakeArrived() override {
    // Without a scan the answer is zero files, zero bytes and finished.
    if (!scanner_) return {0, 0, {}, true};
    // Polled first, so that the figures read next include what has just arrived.
    scanner_->Poll();
    const scan::ScanProgress now = scanner_->Progress();
    ScanProgress progress{now.files, now.allocatedBytes, {}, now.finished};
    if (now.currentFolder != scan::kNoEntry) progress.folder = Tree().Path(now.currentFolder);
    return progress;
  }

  EntryId Root() const override { return scan::kRootEntry; }

  EntryFacts Facts(EntryId entry) const override {
    const scan::UsageTree& tree = Tree();
    return {std::string(tree.Name(entry)), tree.AllocatedBytes(entry), tree.Files(entry),
            tree.Kind(entry) == scan::EntryKind::kFolder, rt::Utf8(scan::ProblemText(tree.Problem(entry)))};
  }

  std::vector<EntryId> Children(EntryId folder) const override { return Tree().Children(folder); }

  // The root is its own parent, so going up from it stays there.
  EntryId Parent(EntryId entry) const override {
    const EntryId parent = Tree().Parent(entry);
    return parent == scan::kNoEntry ? scan::kRootEntry : parent;
  }

  std::string PathOf(EntryId entry) const override { return Tree().Path(entry); }

  void Remove(EntryId entry) override { scanner_->Tree().Remove(entry); }

 private:
  const scan::UsageTree& Tree() const { return scanner_->Tree(); }

  std::unique_ptr<scan::Scanner> scanner_;
};

}  // namespace

std::unique_ptr<UsageTree> MakeScanTree() { return std::make_unique<ScanTree>(); }

}  // namespace usage
