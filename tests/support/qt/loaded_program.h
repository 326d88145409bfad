#pragma once
// The program's windows as start-up wires them, over a settings file of the
// test's own and a table of drives the test controls.

#include <memory>
#include <vector>

#include "app/qt/program_windows.h"
#include "tests/support/qt/loaded_panel.h"

namespace test {

class LoadedProgram : public SettingsFolder {
 protected:
  void DropWindows() override { program.reset(); }

  // Loads the main window over the drives.
  panel::qt::frmMain& Load(std::vector<drives::Drive> drives = OneDrive());
  // The program's windows over the test's settings and a table of drives,
  // created at first use (as start-up does before it loads the main window).
  app::qt::ProgramWindows& Windows();
  // The loaded frmVer, made when none is.
  dialogs::qt::frmVer& MenuWindow() { return Windows().MenuWindow(); }

  std::unique_ptr<app::qt::ProgramWindows> program;
};

}  // namespace test
