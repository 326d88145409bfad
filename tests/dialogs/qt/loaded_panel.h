#pragma once
// A main window loaded as start-up leaves it, over a settings file of the test's
// own: the file's values read into gSetting and clsIni bound to the file.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include <QPoint>

#include "dialogs/qt/choosers.h"
#include "panel/qt/frmMain.h"
#include "tests/support/temp_dir.h"

class QLabel;
class QString;
class QWidget;

namespace test {

// Font choices read in failure messages.
void PrintTo(const dialogs::FontChoice& font, std::ostream* out);

// A point of `window` at which a press reaches `target` (a visible child).
QPoint PointOn(QWidget& window, QWidget& target);

// Shows drive line `slot` with `caption` at the top left of the window, above the others.
QLabel& ShowLine(frmMain& form, int slot, const QString& caption);

class LoadedPanel : public ::testing::Test {
 protected:
  void SetUp() override;
  // Closes every window the test left and destroys them, so the next test starts
  // without a menu window or options dialog.
  void TearDown() override;

  // Writes the settings file with `lines` below its section header and reads it
  // as start-up does.
  void PrepareSettings(const std::string& lines = "");
  // Loads the main window over one drive, C, 1 GB free of 2 GB.
  frmMain& Load();
  // The key's value in the settings file as it is now; empty when missing.
  std::string Stored(const char* key) const;

  TempDir folder;
  std::unique_ptr<frmMain> window;
};

}  // namespace test
