#include "app/qt/program_windows.h"

#include <QAction>
#include <QCoreApplication>

#include <cstdint>
#include <utility>

#include "dialogs/qt/context_menu.h"
#include "settings/settings_store.h"

ProgramWindows::ProgramWindows(SettingsStore& settings, std::unique_ptr<platform::DriveSource> drives)
    : settings_(settings), main_(std::make_unique<frmMain>(settings, std::move(drives))), menu_(main_.get()) {
  frmMain* main = main_.get();
  // The menu opens at the pointer, owned by the main window.
  QObject::connect(main, &frmMain::menuRequested, main, [this] { menu_.Instance().Menu->PopupFor(*main_); });
  QObject::connect(main, &frmMain::optionsRequested, main, [this] { ShowOptions(); });
  QObject::connect(main, &frmMain::frontMarked, main, [this](bool on) { menu_.MarkFront(on); });
  QObject::connect(main, &frmMain::unloadAllRequested, main, [this] { S_UnloadAll(); });

  QObject::connect(&menu_, &MenuWindow::frontChosen, main, &frmMain::S_frmFront);
  QObject::connect(&menu_, &MenuWindow::namesSwitched, main, [this](bool on) { SwitchNames(on); });
  QObject::connect(&menu_, &MenuWindow::optionsChosen, main, [this] { ShowOptions(); });
  QObject::connect(&menu_, &MenuWindow::exitChosen, main, [this] { S_UnloadAll(); });
}

frmOption& ProgramWindows::ShowOptions() {
  frmOption& dialog = options_.Load([this] {
    auto created = std::make_unique<frmOption>(main_->lbl, *main_->frm, settings_);
    QObject::connect(created.get(), &frmOption::lookApplied, main_.get(), [this] { main_->S_SetItem(); });
    return created;
  });
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  return dialog;
}

void ProgramWindows::SwitchNames(bool on) {
  settings_.SwitchNames(on);
  // Another force than the timer's makes the refresh lay out at once.
  std::int16_t force = 1;
  main_->S_SetDisk(force);
}

void ProgramWindows::S_UnloadAll() {
  // QWidget::close does nothing for a window that is already closing, which makes
  // this safe from inside the main window's close sequence.
  main_->close();
  menu_.Close();
  if (frmOption* dialog = options_.Loaded()) dialog->close();
  QCoreApplication::quit();
}
