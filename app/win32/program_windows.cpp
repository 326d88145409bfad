/*
 * Makes the program's windows on request and holds each one, so a returned reference stays good
 * until the next window of the same kind replaces it. Serve has to come first: the dialogs are
 * created over `panel_`, and the callbacks go through `program_`.
 */
#include "app/win32/program_windows.h"

namespace app_win32 {

dialogs::MenuWindowView& ProgramWindows::MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) {
  menuWindow_ = std::make_unique<dialogs::win32::frmVer>(menu, about, [this] { program_->MenuWindowUnloaded(); });
  menuWindow_->Create(panel_);
  return *menuWindow_;
}

dialogs::OptionsView& ProgramWindows::MakeOptions(dialogs::Options& options) {
  options_ = std::make_unique<dialogs::win32::frmOption>(options, [this] { program_->OptionsUnloaded(); });
  options_->Create(panel_);
  return *options_;
}

usage::UsageView& ProgramWindows::MakeUsage(usage::UsageWindow& usage) {
  usage_ = std::make_unique<usage::win32::frmUsage>(usage, [this] { program_->UsageUnloaded(); });
  usage_->Create();
  return *usage_;
}

// The status travels in WM_QUIT's wParam and comes back as the message loop's result.
void ProgramWindows::Quit(int status) { ::PostQuitMessage(status); }

bool ProgramWindows::DialogTook(MSG& message) const {
  if (usage_ != nullptr && usage_->TookKey(message)) return true;
  for (const window::win32::NativeWindow* dialog : {static_cast<const window::win32::NativeWindow*>(options_.get()),
                                            static_cast<const window::win32::NativeWindow*>(menuWindow_.get())}) {
    if (dialog == nullptr || dialog->Handle() == nullptr) continue;
    // IsDialogMessageW handles the message itself, so after true the loop must not dispatch it
    // again.
    if (::IsWindowVisible(dialog->Handle()) && ::IsDialogMessageW(dialog->Handle(), &message)) return true;
  }
  return false;
}

}  // namespace app_win32
