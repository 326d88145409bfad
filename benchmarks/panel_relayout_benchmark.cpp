// What the main window's thread pays for one tick whose refresh finds a drive's
// free space changed: the relayout writes the changed line, and the paint that
// follows draws it and hands it to the display. Beside it, the same for a bare
// QLabel whose text changes, and a tick that finds nothing changed. Runs on the
// display that DISPLAY names (benchmarks/desktop_costs.sh starts a virtual one).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>

#include <cstdint>
#include <vector>

#include "drives/drives.h"
#include "panel/qt/frmMain.h"
#include "platform/qt/display_pictures.h"
#include "settings/settings_store.h"
#include "tests/support/table_drives.h"

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// The window's events so far, paints and flushes to the display included.
void Settle() { QApplication::processEvents(); }

// The widget over two drives of the table; `change` says whether each tick finds
// the second one's free space a megabyte away from the last tick's.
void PanelTick(benchmark::State& state, bool change) {
  settings::SettingsStore settings;
  test::TableDriveSource table(
      std::vector<drives::Drive>{{u"/", true, 40e9, 80e9}, {u"/mnt/b", true, 500 * kMegabyte, 700 * kMegabyte}});
  // The main window alone: its requests to other windows go nowhere.
  struct NoRequests final : panel::MainWindowRequests {
    void OpenMenu() override {}
    void OpenOptions() override {}
    void MarkFront(bool) override {}
    void S_UnloadAll() override {}
    void CloseSaveFailed() override {}
  } requests;
  panel::MainWindow core(settings, table, requests);
  panel::qt::frmMain window(core);
  // The table has no clock of its own: the loop below is the only tick.
  window.Load();
  Settle();
  int step = 0;
  for (auto _ : state) {
    if (change) table.Drives()[1].freeBytes = (300 + (++step % 200)) * kMegabyte;
    core.Timer1_Timer();
    Settle();
  }
}

void BM_PanelTickLineChanges(benchmark::State& state) { PanelTick(state, true); }
void BM_PanelTickNothingChanges(benchmark::State& state) { PanelTick(state, false); }

// The floor: a bare label shown as a window of its own, whose text changes.
void BM_BareLabelTextChanges(benchmark::State& state) {
  QLabel label(QStringLiteral("500MB/700MB"));
  label.show();
  Settle();
  int step = 0;
  for (auto _ : state) {
    label.setText(QStringLiteral("%1MB/700MB").arg(300 + (++step % 200)));
    Settle();
  }
}

BENCHMARK(BM_PanelTickLineChanges)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelTickNothingChanges)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLabelTextChanges)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The pictures reach the display as the widget's do.
  const platform::qt::PicturesThroughTheDisplayConnection pictures;
  QApplication app(argc, argv);
  pictures.DisplayOpened();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
