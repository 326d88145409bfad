/*
 * Makes the Qt windows for the menu, options and usage cores and connects their closed signals to
 * the program, which then marks the core unloaded. The main window is built once, with the
 * program's core already in place. MenuWindow and ShowOptions first go into the program, which
 * calls back into a Make function here if no window is loaded, so the holder is filled by the time
 * they read it.
 */
#include "app/qt/program_windows.h"

#include <QCoreApplication>

#include <utility>

#include "settings/settings_store.h"

namespace app::qt {

ProgramWindows::ProgramWindows(settings::SettingsStore& settings, std::unique_ptr<drives::DriveSource> drives,
                               panel::LowSpaceWarnings* warnings)
    : drives_(std::move(drives)),
      program_(settings, *drives_, *this, warnings),
      main_(std::make_unique<panel::qt::frmMain>(program_.Main())) {}

ProgramWindows::~ProgramWindows() = default;

dialogs::qt::frmVer& ProgramWindows::MenuWindow() {
  program_.Menu();
  return *menuWindow_.Loaded();
}

dialogs::qt::frmOption& ProgramWindows::ShowOptions() {
  program_.OpenOptions();
  return *options_.Loaded();
}

dialogs::MenuWindowView& ProgramWindows::MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) {
  dialogs::qt::frmVer& window = menuWindow_.Load([&] { return std::make_unique<dialogs::qt::frmVer>(menu, about, main_.get()); });
  // The window is also the connection's context object, so the connection ends with it.
  QObject::connect(&window, &dialogs::qt::frmVer::closed, &window, [this] { program_.MenuWindowUnloaded(); });
  return window;
}

dialogs::OptionsView& ProgramWindows::MakeOptions(dialogs::Options& options) {
  dialogs::qt::frmOption& dialog = options_.Load([&] { return std::make_unique<dialogs::qt::frmOption>(options, *main_); });
  QObject::connect(&dialog, &dialogs::qt::frmOption::closed, &dialog, [this] { program_.OptionsUnloaded(); });
  return dialog;
}

usage::UsageView& ProgramWindows::MakeUsage(usage::UsageWindow& usage) {
  frmUsage& window = usage_.Load([&] { return std::make_unique<frmUsage>(usage); });
  QObject::connect(&window, &frmUsage::closed, &window, [this] { program_.UsageUnloaded(); });
  return window;
}

void ProgramWindows::Quit(int status) { QCoreApplication::exit(status); }

}  // namespace app::qt
