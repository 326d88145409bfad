#pragma once
// A main window as start-up leaves it, over a settings file of the test's own
// and a table of drives the test controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include "drives/drives.h"
#include "ini/cIniFile.h"
#include "panel/main_window.h"
#include "panel/qt/frmMain.h"
#include "settings/settings_store.h"
#include "tests/support/table_drives.h"
#include "tests/support/temp_dir.h"

class QString;
class QWidget;

namespace test {

// A point of `window` at which a press reaches `target` (a visible child).
QPoint PointOn(QWidget& window, QWidget& target);

// Shows drive line `slot` with `caption` at the top left of the window, above the others.
panel::qt::DriveLine& ShowLine(panel::qt::frmMain& form, int slot, const QString& caption);

// The drives a test window shows unless the test gives others: C, 1 GB free of 2 GB.
std::vector<drives::Drive> OneDrive();

// Start-up's settings over a settings file of the test's own.
class SettingsFolder : public ::testing::Test {
 protected:
  // Runs start-up's load over a first-run settings file.
  void SetUp() override;
  // Destroys the windows the test left, so the next test starts without any.
  void TearDown() override;

  // Destroys the test's windows, which use the store.
  virtual void DropWindows() = 0;

  // Destroys the test's windows, writes the settings file with `lines` below
  // its section header and loads it into a new store, as start-up does.
  void PrepareSettings(const std::string& lines = "");
  // The key's value in the settings file as it is now; empty when missing.
  std::string Stored(const char* key) const;
  // The settings file's bytes as they are now.
  std::string SettingsBytes() const;
  // An INI object of the test's own, bound to the settings file and section.
  ini::cIniFile SettingsFile() const;
  // A table drive source over `drives`, noted in `table`.
  std::unique_ptr<drives::DriveSource> Drives(std::vector<drives::Drive> drives);

  TempDir folder;
  std::unique_ptr<settings::SettingsStore> settings;
  test::TableDriveSource* table = nullptr;  // the loaded window's drives
};

// The main window alone: its requests to other windows go nowhere; S_UnloadAll is counted.
class LoadedPanel : public SettingsFolder {
 protected:
  void DropWindows() override {
    window.reset();
    core.reset();
    driveSource.reset();
  }

  // Loads the main window over the drives.
  panel::qt::frmMain& Load(std::vector<drives::Drive> drives = OneDrive());

  struct Requests final : panel::MainWindowRequests {
    void OpenMenu(panel::MenuPlace) override {}
    void OpenOptions() override {}
    void MarkFront(bool) override {}
    void S_UnloadAll() override { ++unloads; }
    void CloseSaveFailed() override {}
    int unloads = 0;
  } requests;
  std::unique_ptr<drives::DriveSource> driveSource;
  std::unique_ptr<panel::MainWindow> core;
  std::unique_ptr<panel::qt::frmMain> window;
};

}  // namespace test
