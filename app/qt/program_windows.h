#pragma once
// The program's Qt windows: the main window, the hidden window that carries the
// context menu (the About box) and the options dialog, made when the program's
// core (app/program.h) asks for them and forwarding their input to it.

#include <memory>

#include "app/program.h"
#include "dialogs/qt/frmOption.h"
#include "dialogs/qt/frmVer.h"
#include "dialogs/qt/on_demand_window.h"
#include "drives/drives.h"
#include "panel/qt/frmMain.h"
#include "usage/qt/frmUsage.h"

namespace settings {
class SettingsStore;
}

namespace app::qt {

class ProgramWindows final : public app::ProgramView {
 public:
  // The windows read and change their settings through `settings`, which
  // outlives them. The drive lines show the machine's drives unless another
  // source is given.
  // With `warnings`, the main window shows and sends the low-space warnings.
  explicit ProgramWindows(settings::SettingsStore& settings,
                          std::unique_ptr<drives::DriveSource> drives = drives::MakeSystemDriveSource(),
                          panel::LowSpaceWarnings* warnings = nullptr);
  ~ProgramWindows() override;
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  app::Program& Program() { return program_; }
  panel::qt::frmMain& Main() { return *main_; }
  // Start-up's last steps: the drive-names mark, then the main window's load.
  void Start() { program_.Start(*main_); }

  // The loaded frmVer, made (hidden) when none is.
  dialogs::qt::frmVer& MenuWindow();
  bool MenuWindowLoaded() const { return menuWindow_.Loaded() != nullptr; }
  // The open options dialog, or null.
  dialogs::qt::frmOption* Options() const { return options_.Loaded(); }
  // The open usage window, or null.
  frmUsage* Usage() const { return usage_.Loaded(); }
  // Shows the options dialog non-modally, or brings it up when it is open.
  dialogs::qt::frmOption& ShowOptions();

  // Closes every loaded window, shown or hidden, and ends the event loop.
  void S_UnloadAll() { program_.S_UnloadAll(); }
  // The status the program ends with: not 0 once the close save has failed.
  int ExitStatus() const { return program_.ExitStatus(); }

  // The core's view.
  dialogs::MenuWindowView& MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) override;
  dialogs::OptionsView& MakeOptions(dialogs::Options& options) override;
  usage::UsageView& MakeUsage(usage::UsageWindow& usage) override;
  void Quit(int status) override;

 private:
  std::unique_ptr<drives::DriveSource> drives_;
  app::Program program_;
  std::unique_ptr<panel::qt::frmMain> main_;
  dialogs::qt::OnDemandWindow<dialogs::qt::frmVer> menuWindow_;
  // The usage window; after the program, whose core it forwards to, it goes first.
  dialogs::qt::OnDemandWindow<frmUsage> usage_;
  // Declared last, so it goes first: the dialog works on the main window's lines.
  dialogs::qt::OnDemandWindow<dialogs::qt::frmOption> options_;
};

}  // namespace app::qt
