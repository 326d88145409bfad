// The start's load of the warnings' history: the parse of a file of N drives
// (a sample each) and of one drive with N samples, fitted against N. A linear
// parse shows O(N) and the same bytes a second at every size; the parse it
// replaced grew with the square of the drives.
#include <benchmark/benchmark.h>

#include <string>

#include "warnings/warning_cache.h"

namespace {

std::string ManyDrives(std::int64_t drives) {
  std::string bytes(warnings::HistoryHeader());
  for (std::int64_t drive = 0; drive < drives; ++drive) {
    bytes += "/media/d" + std::to_string(drive) + "\t29999999\t100\n";
  }
  return bytes;
}

std::string OneDrive(std::int64_t samples) {
  std::string bytes(warnings::HistoryHeader());
  for (std::int64_t minute = 0; minute < samples; ++minute) {
    bytes += "/home\t" + std::to_string(29'000'000 + minute) + "\t100\n";
  }
  return bytes;
}

void Parse(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) benchmark::DoNotOptimize(warnings::ParseHistory(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetComplexityN(state.range(0));
}

void BM_ParseHistoryManyDrives(benchmark::State& state) { Parse(state, ManyDrives(state.range(0))); }
BENCHMARK(BM_ParseHistoryManyDrives)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_ParseHistoryOneDrive(benchmark::State& state) { Parse(state, OneDrive(state.range(0))); }
BENCHMARK(BM_ParseHistoryOneDrive)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
