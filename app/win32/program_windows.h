#pragma once
// The Windows program's windows as app::Program asks for them: frmMain, and
// frmVer and frmOption made when the program needs them. A window that has gone
// is kept until the next of its kind is made, since it went inside its own
// messages.

#include <memory>

#include "app/program.h"
#include "dialogs/win32/frmOption.h"
#include "dialogs/win32/frmVer.h"
#include "panel/win32/frmMain.h"
#include "usage/win32/frmUsage.h"
#include "window/win32/windows_api.h"

namespace app_win32 {

class ProgramWindows final : public app::ProgramView {
 public:
  ProgramWindows() = default;

  // Binds the windows to the program they tell of their end and to the panel
  // they stand above.
  void Serve(app::Program& program, HWND panel) {
    program_ = &program;
    panel_ = panel;
  }

  dialogs::MenuWindowView& MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) override;
  dialogs::OptionsView& MakeOptions(dialogs::Options& options) override;
  usage::UsageView& MakeUsage(usage::UsageWindow& usage) override;
  void Quit(int status) override;

  // Hands `message` to the shown dialog it belongs to (Tab, Enter, Esc), or
  // the usage window's keys to its core; true when one took it.
  bool DialogTook(MSG& message) const;

 private:
  app::Program* program_ = nullptr;
  HWND panel_ = nullptr;
  std::unique_ptr<dialogs::win32::frmVer> menuWindow_;
  std::unique_ptr<dialogs::win32::frmOption> options_;
  // The window closed last stays until the next is made: it went inside its own messages.
  std::unique_ptr<usage::win32::frmUsage> usage_;
};

}  // namespace app_win32
