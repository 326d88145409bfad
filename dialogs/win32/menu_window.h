#pragma once
// The owner of the window that carries the context menu and is the About box
// (frmVer): one at a time, created hidden when anything first touches the menu
// (start-up's drive-names mark, the load sequence's always-on-top mark) and
// again after its title-bar close button destroyed it; the new one starts with
// both check marks clear.

#include <cstdint>

#include "dialogs/win32/frmVer.h"
#include "window/win32/on_demand_window.h"

namespace dialogs_win32 {

class MenuWindow final {
 public:
  explicit MenuWindow(MenuCommands commands) : commands_(std::move(commands)) {}

  // The loaded window; creates it hidden, running its load step, when none is.
  frmVer& Instance();

  // Start-up's mark of the drive-names entry: set when `nameCheck` is 1.
  void MarkDriveNamesAtStart(std::uint8_t nameCheck);
  // The always-on-top entry's check mark is to show `on`.
  void MarkFront(bool on) { Instance().Menu.MarkFront(on); }
  // Closes the loaded window, if one is.
  void Close();

 private:
  MenuCommands commands_;
  win32::OnDemandWindow<frmVer> window_;
};

}  // namespace dialogs_win32
