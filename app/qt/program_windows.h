#pragma once
// The program's windows and the wiring between them: the main window, the
// hidden window that carries the context menu (the About box) and the options
// dialog. The main window's requests and the menu's commands meet here, and
// S_UnloadAll closes every window held here.

#include <memory>

#include "dialogs/qt/frmOption.h"
#include "dialogs/qt/menu_window.h"
#include "dialogs/qt/on_demand_window.h"
#include "panel/qt/frmMain.h"
#include "platform/drives.h"

class SettingsStore;

class ProgramWindows final {
 public:
  // The windows read and change their settings through `settings`, which
  // outlives them. The drive lines show the machine's drives unless another
  // source is given.
  explicit ProgramWindows(SettingsStore& settings,
                          std::unique_ptr<platform::DriveSource> drives = platform::MakeSystemDriveSource());
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  frmMain& Main() { return *main_; }
  MenuWindow& Menu() { return menu_; }
  // The open options dialog, or null.
  frmOption* Options() const { return options_.Loaded(); }

  // Shows the options dialog non-modally, or brings it up when it is open.
  frmOption& ShowOptions();

  // Closes every loaded window, shown or hidden; a window whose close is
  // already under way is left alone. With no window left the event loop ends.
  void S_UnloadAll();

 private:
  // Switches drive names as the menu's hidden entry says, writes NameCheck at
  // once and lays the lines out with the other caption.
  void SwitchNames(bool on);

  SettingsStore& settings_;
  std::unique_ptr<frmMain> main_;
  MenuWindow menu_;
  // Declared last, so it goes first: the dialog works on the main window's lines.
  OnDemandWindow<frmOption> options_;
};
