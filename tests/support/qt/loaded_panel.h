#pragma once
// A main window as start-up leaves it, over a settings file of the test's own
// and a table of drives the test controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include "panel/qt/frmMain.h"
#include "platform/drives.h"
#include "tests/support/temp_dir.h"

class QLabel;
class QString;
class QWidget;

namespace test {

// A point of `window` at which a press reaches `target` (a visible child).
QPoint PointOn(QWidget& window, QWidget& target);

// Shows drive line `slot` with `caption` at the top left of the window, above the others.
QLabel& ShowLine(frmMain& form, int slot, const QString& caption);

class LoadedPanel : public ::testing::Test {
 protected:
  // Runs start-up over a first-run settings file.
  void SetUp() override;
  // Closes every window the test left and destroys them, so the next test starts
  // without a menu window or options dialog.
  void TearDown() override;

  // Writes the settings file with `lines` below its section header and reads it
  // as start-up does.
  void PrepareSettings(const std::string& lines = "");
  // Loads the main window over the drives, by default one: C, 1 GB free of 2 GB.
  frmMain& Load(std::vector<platform::Drive> drives = {{u"C", true, 1e9, 2e9}});
  // The key's value in the settings file as it is now; empty when missing.
  std::string Stored(const char* key) const;
  // The settings file's bytes as they are now.
  std::string SettingsBytes() const;

  TempDir folder;
  std::unique_ptr<frmMain> window;
  platform::TableDriveSource* table = nullptr;  // the loaded window's drives
};

}  // namespace test
