// What the window thread pays when a scan's batch arrives and the usage view
// shows the folder again: the entries sorted by size, their texts, and the
// tree map laid out, for a folder of N files. Beside it, its floor: sorting N
// sizes alone. Run: bench_usage_refresh (the release preset).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "usage/usage_window.h"

namespace {

// One folder of `count` files of seeded sizes, most small, a few big.
class FlatTree final : public usage::UsageTree {
 public:
  explicit FlatTree(std::size_t count) {
    // The fixed seed gives the same sizes for the same count on every run, so ViewRefresh and
    // SortFloor work on equal data.
    std::mt19937_64 random(42);
    std::lognormal_distribution<double> size(9, 2.5);
    for (std::size_t i = 0; i < count; ++i) {
      // Rounds down to a multiple of 4096 and adds one more, so no file is empty: 10000 becomes
      // 8192 + 4096 = 12288, and 100 becomes 4096.
      const auto bytes = static_cast<std::uint64_t>(size(random)) / 4096 * 4096 + 4096;
      files_.push_back({"file" + std::to_string(i), bytes, 1, false, {}});
      total_ += bytes;
    }
  }
  // The callback is dropped, so nothing here announces a batch; the benchmark calls ScanArrived
  // itself.
  void Start(const std::string&, std::function<void()>) override {}
  void Cancel() override {}
  usage::ScanProgress TakeArrived() override { return {files_.size(), total_, {}, true}; }
  usage::EntryId Root() const override { return 0; }
  usage::EntryFacts Facts(usage::EntryId entry) const override {
    // Entry 0 is the folder and entry n is files_[n - 1]; Children hands out its ids by the same
    // shift.
    return entry == 0 ? usage::EntryFacts{"/", total_, files_.size(), true, {}} : files_[entry - 1];
  }
  std::vector<usage::EntryId> Children(usage::EntryId folder) const override {
    std::vector<usage::EntryId> all;
    if (folder == 0) {
      for (std::size_t i = 0; i < files_.size(); ++i) all.push_back(static_cast<usage::EntryId>(i + 1));
    }
    // Empty for a file, since only the folder has entries below it.
    return all;
  }
  usage::EntryId Parent(usage::EntryId) const override { return 0; }
  std::string PathOf(usage::EntryId) const override { return {}; }
  void Remove(usage::EntryId) override {}

  std::vector<std::uint64_t> Sizes() const {
    std::vector<std::uint64_t> sizes;
    for (const usage::EntryFacts& f : files_) sizes.push_back(f.allocated);
    return sizes;
  }

 private:
  std::vector<usage::EntryFacts> files_;
  std::uint64_t total_ = 0;
};

class QuietView final : public usage::UsageView {
 public:
  void SetTitle(const rt::Text&) override {}
  void ShowPath(const std::vector<rt::Text>&) override {}
  // Marks the rows as used, so the compiler cannot drop the work that made them; ShowMap does the
  // same for the tiles.
  void ShowEntries(const std::vector<usage::EntryRow>& rows, int) override { benchmark::DoNotOptimize(rows.data()); }
  void ShowMap(const std::vector<usage::MapTile>& tiles, int) override { benchmark::DoNotOptimize(tiles.data()); }
  void ShowProgress(int, const rt::Text&) override {}
  void HideProgress() override {}
  void EnableActions(bool, bool, bool) override {}
  bool Confirm(const rt::Text&) override { return false; }
  void ShowError(const rt::Text&) override {}
  std::function<void()> Waker() override {
    // A callable that does nothing, because calling an empty std::function would throw.
    return [] {};
  }
  void Show() override {}
  void Close() override {}
};

class NoActions final : public usage::EntryActions {
 public:
  bool ShowFolder(const std::string&) override { return false; }
  void MoveToTrash(const std::string&, std::function<void(rt::Text)>) override {}
};

// Times ScanArrived alone: the tree, the window and its first load are made before the loop. The
// tree never changes, so each round meets the same entries.
void ViewRefresh(benchmark::State& state) {
  FlatTree tree(static_cast<std::size_t>(state.range(0)));
  QuietView view;
  NoActions actions;
  usage::UsageWindow window(tree, actions, u"/", "/", 1);
  window.picMap_Resize(800, 600, 1);
  window.Form_Load(view);
  for (auto _ : state) window.ScanArrived();
  // Counts files rather than rounds, so the rates at different folder sizes can be compared with
  // each other and with SortFloor.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SortFloor(benchmark::State& state) {
  const std::vector<std::uint64_t> sizes = FlatTree(static_cast<std::size_t>(state.range(0))).Sizes();
  for (auto _ : state) {
    // Each round sorts a fresh copy, since a second sort of the same vector would find it already
    // in order. The copy's cost is part of the measured time.
    std::vector<std::uint64_t> sorted = sizes;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    benchmark::DoNotOptimize(sorted.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Both benchmarks take the same three sizes, so each view figure has its floor beside it.
BENCHMARK(ViewRefresh)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortFloor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
