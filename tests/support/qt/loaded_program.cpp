#include "tests/support/qt/loaded_program.h"

namespace test {

frmMain& LoadedProgram::Load(std::vector<drives::Drive> drives) {
  frmMain& main = Windows().Main();
  table->SetDrives(std::move(drives));
  Windows().Start();
  return main;
}

ProgramWindows& LoadedProgram::Windows() {
  if (program == nullptr) program = std::make_unique<ProgramWindows>(*settings, Drives(OneDrive()));
  return *program;
}

}  // namespace test
