#include "app/qt/program_windows.h"

#include <QCoreApplication>

#include <utility>

#include "settings/settings_store.h"

ProgramWindows::ProgramWindows(SettingsStore& settings, std::unique_ptr<drives::DriveSource> drives,
                               panel::LowSpaceWarnings* warnings)
    : drives_(std::move(drives)),
      program_(settings, *drives_, *this, warnings),
      main_(std::make_unique<frmMain>(program_.Main())) {}

ProgramWindows::~ProgramWindows() = default;

frmVer& ProgramWindows::MenuWindow() {
  program_.Menu();
  return *menuWindow_.Loaded();
}

frmOption& ProgramWindows::ShowOptions() {
  program_.OpenOptions();
  return *options_.Loaded();
}

dialogs::MenuWindowView& ProgramWindows::MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) {
  frmVer& window = menuWindow_.Load([&] { return std::make_unique<frmVer>(menu, about, main_.get()); });
  QObject::connect(&window, &frmVer::closed, &window, [this] { program_.MenuWindowUnloaded(); });
  return window;
}

dialogs::OptionsView& ProgramWindows::MakeOptions(dialogs::Options& options) {
  frmOption& dialog = options_.Load([&] { return std::make_unique<frmOption>(options, *main_); });
  QObject::connect(&dialog, &frmOption::closed, &dialog, [this] { program_.OptionsUnloaded(); });
  return dialog;
}

void ProgramWindows::Quit(int status) { QCoreApplication::exit(status); }
