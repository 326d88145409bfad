// What the drive panel costs every second of a desktop session while nothing
// changes, on each of its two threads: the reader's round (a poll of the mount
// table and one statvfs per drive) and the window thread's tick (the latest
// figures taken from the reader, the change check, no system call), measured
// beside the floor (statvfs alone over the same mount points) and beside the way
// a Qt program would read the drives (QStorageInfo). A last run counts the heap
// and the resident memory over a million ticks and a million rounds.
#include <benchmark/benchmark.h>

#include <sys/statvfs.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef SW_BENCH_QSTORAGEINFO
#include <QStorageInfo>
#endif

#include "drives/drives.h"
#include "drives/ledger.h"
#include "drives/reader.h"
#include "panel/drive_panel.h"
#include "panel/low_space_warnings.h"
#include "platform/drives_system.h"
#include "settings/settings.h"
#include "tests/support/table_drives.h"

// Every allocation of the program, so a run can tell how many a refresh makes.
namespace {
std::atomic<std::uint64_t> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// No drive list and names off, as on a first run.
const rt::Text kNoList;
const std::uint8_t kNamesOff = 0;
const panel::NameSettings kNoNames{kNoList, kNoList, kNamesOff};

// Slots that take the layout and report a fixed line size; a layout during a run
// (another program changed free space by a megabyte) costs little.
class NullSlots final : public panel::SlotView {
 public:
  void SetCaption(int, const rt::Text&) override {}
  void Place(int, float, float) override {}
  void Show(int) override {}
  float Width(int) const override { return 2400; }
  float Height(int) const override { return 180; }
  void SetLevel(int, warnings::SpaceLevel) override {}
  void SetTip(int, const rt::Text&) override {}
  void SizeWindow(float, float) override {}
  void SizeFrame(float, float) override {}
};

std::vector<std::string> SystemMountPoints() {
  std::vector<platform::DriveName> names;
  drives::MakeSystemDriveCalls()->ListDrives(names);
  std::vector<std::string> points;
  for (const platform::DriveName& name : names) points.push_back(name.path);
  return points;
}

// The reader's rounds over the system's drives, on the calling thread. The first
// round lists the drives; from then on none allocates.
class Rounds final {
 public:
  Rounds() { Read(); }
  void Read() { ledger_.ReadRound(*calls_, ledger_.Current()); }

 private:
  std::unique_ptr<platform::DriveCalls> calls_ = drives::MakeSystemDriveCalls();
  drives::DriveLedger ledger_{drives::SteadyReaderClock()};
};

std::vector<drives::Drive> TwentySixDrives() {
  std::vector<drives::Drive> drives;
  for (int i = 0; i < 26; ++i) {
    drives.push_back({u"/media/drive" + rt::FromUtf8(std::to_string(i)), true, 1e10 + i * 1048576.0 * 7, 5e11});
  }
  return drives;
}

// The warnings' files, taking everything and keeping nothing.
class NoFiles final : public panel::WarningFiles {
 public:
  std::optional<std::string> Read(std::u16string_view) override { return std::nullopt; }
  bool Append(std::u16string_view, std::string_view) override { return true; }
  bool Replace(std::u16string_view, std::string_view) override { return true; }
};

// Refreshes that find nothing changed. The first refresh lays out, the second
// sizes the other of the two signature buffers; from then on none allocates.
// With `warnings`, each tick is also the warnings' tick, a second later on a fake
// clock: a sample of each drive once a minute, whose history has grown to its
// full week (kept on every tenth minute beyond the last hours) before the run.
void RunTicks(benchmark::State& state, drives::DriveSource& source, std::size_t drives, bool warnings = false) {
  NullSlots view;
  const settings::typSetting setting;
  NoFiles files;
  std::int64_t now = 1'800'000'000;
  panel::LowSpaceWarnings watch(setting, files, [&now] { return now; });
  panel::DrivePanel panel(kNoNames, source, view, warnings ? &watch : nullptr);
  panel.S_SetDisk(0);
  panel.S_SetDisk(0);
  const auto tick = [&] {
    panel.S_SetDisk(0);
    if (warnings && watch.Tick(panel.Drives())) panel.S_SetItem();
    ++now;
  };
  if (warnings) {
    for (std::int64_t minute = 0; minute < warnings::kHistoryMinutes + 60; ++minute, now += 59) tick();
  }
  const std::uint64_t allocationsBefore = gAllocations.load();
  for (auto _ : state) {
    tick();
    benchmark::DoNotOptimize(panel.Drives().data());
  }
  // Read before the counters are stored, which allocate themselves.
  const auto allocations = static_cast<double>(gAllocations.load() - allocationsBefore);
  state.counters["allocs_per_tick"] = allocations / static_cast<double>(state.iterations());
  state.counters["drives"] = static_cast<double>(drives);
}

void BM_WindowTickSystemDrives(benchmark::State& state) {
  const auto source = drives::MakeSystemDriveSource();
  RunTicks(state, *source, SystemMountPoints().size());
}
BENCHMARK(BM_WindowTickSystemDrives);

void BM_ReaderRoundSystemDrives(benchmark::State& state) {
  Rounds rounds;
  const std::uint64_t allocationsBefore = gAllocations.load();
  for (auto _ : state) rounds.Read();
  const auto allocations = static_cast<double>(gAllocations.load() - allocationsBefore);
  state.counters["allocs_per_round"] = allocations / static_cast<double>(state.iterations());
  state.counters["drives"] = static_cast<double>(SystemMountPoints().size());
}
BENCHMARK(BM_ReaderRoundSystemDrives);

void BM_Tick26TableDrives(benchmark::State& state) {
  test::TableDriveSource source(TwentySixDrives());
  RunTicks(state, source, 26);
}
BENCHMARK(BM_Tick26TableDrives);

void BM_Tick26TableDrivesWithWarnings(benchmark::State& state) {
  test::TableDriveSource source(TwentySixDrives());
  RunTicks(state, source, 26, true);
}
BENCHMARK(BM_Tick26TableDrivesWithWarnings);

void BM_StatvfsFloor(benchmark::State& state) {
  const std::vector<std::string> points = SystemMountPoints();
  for (auto _ : state) {
    for (const std::string& point : points) {
      struct statvfs figures {};
      benchmark::DoNotOptimize(::statvfs(point.c_str(), &figures));
      benchmark::DoNotOptimize(figures.f_bavail);
    }
  }
  state.counters["drives"] = static_cast<double>(points.size());
}
BENCHMARK(BM_StatvfsFloor);

#ifdef SW_BENCH_QSTORAGEINFO
void BM_QStorageInfoPeer(benchmark::State& state) {
  std::size_t volumes = 0;
  for (auto _ : state) {
    const QList<QStorageInfo> all = QStorageInfo::mountedVolumes();
    volumes = static_cast<std::size_t>(all.size());
    for (const QStorageInfo& volume : all) {
      benchmark::DoNotOptimize(volume.bytesAvailable());
      benchmark::DoNotOptimize(volume.bytesTotal());
    }
  }
  state.counters["drives"] = static_cast<double>(volumes);
}
BENCHMARK(BM_QStorageInfoPeer);
#endif

// Resident memory of the process in KiB, from the kernel's account of it.
double ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4.0;
}

void BM_MillionTicksMemory(benchmark::State& state) {
  const auto source = drives::MakeSystemDriveSource();
  NullSlots view;
  panel::DrivePanel panel(kNoNames, *source, view);
  panel.S_SetDisk(0);
  panel.S_SetDisk(0);
  Rounds rounds;
  for (auto _ : state) {
    const double before = ResidentKiB();
    const std::uint64_t allocationsBefore = gAllocations.load();
    for (int i = 0; i < 1000000; ++i) panel.S_SetDisk(0);
    const std::uint64_t allocationsAfterTicks = gAllocations.load();
    for (int i = 0; i < 1000000; ++i) rounds.Read();
    // Read before the counters are stored, which allocate themselves. Allocations
    // of the ticks come only from layouts, when another program moved free space
    // by a megabyte meanwhile.
    const auto tickAllocations = static_cast<double>(allocationsAfterTicks - allocationsBefore);
    const auto roundAllocations = static_cast<double>(gAllocations.load() - allocationsAfterTicks);
    state.counters["tick_allocs"] = tickAllocations;
    state.counters["round_allocs"] = roundAllocations;
    state.counters["rss_before_kib"] = before;
    state.counters["rss_after_kib"] = ResidentKiB();
  }
}
BENCHMARK(BM_MillionTicksMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
