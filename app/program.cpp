#include "app/program.h"

namespace app {

struct Program::MenuWindow final {
  MenuWindow(dialogs::MenuCommands& commands, std::function<void()> aboutHidden)
      : menu(commands), about(std::move(aboutHidden)) {}
  dialogs::Menu menu;
  dialogs::About about;
  dialogs::MenuWindowView* view = nullptr;
  bool unloaded = false;
};

struct Program::OptionsWindow final {
  OptionsWindow(panel::MainWindow& main, SettingsStore& settings) : options(main, settings) {}
  dialogs::Options options;
  dialogs::OptionsView* view = nullptr;
  bool unloaded = false;
};

Program::Program(SettingsStore& settings, drives::DriveSource& drives, ProgramView& view,
                 panel::LowSpaceWarnings* warnings)
    : settings_(settings), view_(view), main_(settings, drives, *this, warnings) {}

Program::~Program() = default;

void Program::Start(panel::MainWindowView& mainView) {
  // Nobody needs frmVer before the menu first opens, so the mark waits for it.
  if (settings_.gSetting().NameCheck == 1) startMarks_->names = true;
  main_.Form_Load(mainView);
}

bool Program::MenuWindowLoaded() const { return menuWindow_ != nullptr && !menuWindow_->unloaded; }

Program::MenuWindow& Program::LoadMenuWindow() {
  if (!MenuWindowLoaded()) {
    // The window made before is done with by now: this runs in a new event.
    menuWindow_ = std::make_unique<MenuWindow>(*this, [this] { main_.BringUp(); });
    MenuWindow& window = *menuWindow_;
    window.view = &view_.MakeMenuWindow(window.menu, window.about);
    window.menu.Form_Load(*window.view);
    window.about.Form_Load(*window.view);
    // The first window takes start-up's marks; one made after its
    // predecessor's close starts with both clear.
    if (startMarks_) {
      window.menu.SetChecked(dialogs::MenuEntry::menName, startMarks_->names);
      window.menu.SetChecked(dialogs::MenuEntry::menFront, startMarks_->front);
      startMarks_.reset();
    }
  }
  return *menuWindow_;
}

dialogs::Menu& Program::Menu() { return LoadMenuWindow().menu; }

dialogs::About& Program::About() { return LoadMenuWindow().about; }

dialogs::Options* Program::Options() {
  return options_ != nullptr && !options_->unloaded ? &options_->options : nullptr;
}

// A window the user closed gives the keyboard's focus back to the main window,
// where it was before the menu opened the window; not while everything closes.
void Program::MenuWindowUnloaded() {
  if (menuWindow_ != nullptr) menuWindow_->unloaded = true;
  if (!unloading_) main_.BringUp();
}

void Program::OptionsUnloaded() {
  if (options_ != nullptr) options_->unloaded = true;
  if (!unloading_) main_.BringUp();
}

void Program::S_UnloadAll() {
  if (unloading_) return;
  unloading_ = true;
  // The main window first: its close sequence runs (and calls back here, which
  // then does nothing) unless it is what started this.
  main_.Unload();
  if (MenuWindowLoaded()) menuWindow_->view->Close();
  if (dialogs::Options* options = Options()) options->btnCancel_Click();
  view_.Quit(exitStatus_);
}

void Program::OpenMenu(panel::MenuPlace place) { Menu().PopUp(place); }

void Program::OpenOptions() {
  if (Options() == nullptr) {
    options_ = std::make_unique<OptionsWindow>(main_, settings_);
    options_->view = &view_.MakeOptions(options_->options);
    options_->options.Form_Load(*options_->view);
  }
  options_->view->Show();
}

void Program::MarkFront(bool on) {
  if (startMarks_) {
    startMarks_->front = on;
  } else {
    Menu().SetChecked(dialogs::MenuEntry::menFront, on);
  }
}

void Program::CloseSaveFailed() { exitStatus_ = 1; }

void Program::FrontChosen(bool marked) { main_.S_frmFront(marked); }

void Program::NamesSwitched(bool on) { main_.SwitchNames(on); }

void Program::AboutChosen() { About().ShowAbout(); }

void Program::OptionsChosen() { OpenOptions(); }

void Program::ExitChosen() { S_UnloadAll(); }

}  // namespace app
