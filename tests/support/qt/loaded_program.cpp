/*
 * Creates the program's windows once, on first use, over OneDrive(), then swaps in the caller's
 * drives before starting them.
 */
#include "tests/support/qt/loaded_program.h"

namespace test {

panel::qt::frmMain& LoadedProgram::Load(std::vector<drives::Drive> drives) {
  panel::qt::frmMain& main = Windows().Main();
  table->SetDrives(std::move(drives));
  Windows().Start();
  return main;
}

app::qt::ProgramWindows& LoadedProgram::Windows() {
  if (program == nullptr) program = std::make_unique<app::qt::ProgramWindows>(*settings, Drives(OneDrive()));
  return *program;
}

}  // namespace test
