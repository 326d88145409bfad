/*
 * Opens, reuses and closes the windows around the main one. An open request builds the window's
 * core, has the front end make a view over it, stores that view and then runs the core's load
 * step. When the front end reports a close, the core is marked unloaded but stays alive at least
 * until the next window of its kind is made. S_UnloadAll ends it all: its flag keeps new usage and
 * graph windows from opening and the focus from going back to the main window.
 */
#include "app/program.h"

#include "panel/low_space_warnings.h"
#include "usage/scan_tree.h"
#include "warnings/space_level.h"

namespace app {

struct Program::MenuWindow final {
  MenuWindow(dialogs::MenuCommands& commands, std::function<void()> aboutClosing)
      : menu(commands), about(std::move(aboutClosing)) {}
  dialogs::Menu menu;
  dialogs::About about;
  dialogs::MenuWindowView* view = nullptr;
  bool unloaded = false;
};

struct Program::OptionsWindow final {
  OptionsWindow(panel::MainWindow& main, settings::SettingsStore& settings) : options(main, settings) {}
  dialogs::Options options;
  dialogs::OptionsView* view = nullptr;
  bool unloaded = false;
};

struct Program::UsageWindow final {
  UsageWindow(std::unique_ptr<usage::UsageTree> scanTree, usage::EntryActions& actions, const drives::Drive& drive)
      : tree(std::move(scanTree)), core(*tree, actions, drive.letter, RootOf(drive.letter), UsedBytes(drive)) {}

  // A drive's folder to scan: a mount point as it is, a Windows letter's root.
  static std::string RootOf(const rt::Text& letter) {
    // "/home" stays "/home", while "C" becomes "C:\".
    return !letter.empty() && letter.front() == u'/' ? rt::Utf8(letter) : rt::Utf8(letter) + ":\\";
  }
  static std::uint64_t UsedBytes(const drives::Drive& drive) {
    // A negative double has no defined conversion to an unsigned type, so free space above the
    // total counts as 0: total 500 with free 120 gives 380, total 100 with free 130 gives 0.
    const double used = drive.totalBytes - drive.freeBytes;
    return used > 0 ? static_cast<std::uint64_t>(used) : 0;
  }

  // Declared before the core, which is constructed from *tree; the reverse order of destruction
  // then lets the tree outlive it.
  std::unique_ptr<usage::UsageTree> tree;
  usage::UsageWindow core;
  usage::UsageView* view = nullptr;
  bool unloaded = false;
};

struct Program::HistoryWindow final {
  explicit HistoryWindow(history_graph::DriveHistory history) : core(std::move(history)) {}
  history_graph::GraphWindow core;
  history_graph::GraphView* view = nullptr;
  bool unloaded = false;
};

// main_ is given *this before the members declared after it exist, so its constructor may keep the
// reference but must not call back through it.
Program::Program(settings::SettingsStore& settings, drives::DriveSource& drives, ProgramView& view,
                 panel::LowSpaceWarnings* warnings)
    : settings_(settings),
      view_(view),
      main_(settings, drives, *this, warnings),
      makeTree_(usage::MakeScanTree),
      usageActions_(&usage::SystemActions()),
      warnings_(warnings) {}

void Program::UseForUsage(TreeMaker makeTree, usage::EntryActions& actions) {
  makeTree_ = std::move(makeTree);
  usageActions_ = &actions;
}

// Defaulted here because the unique_ptr members need the window structs complete, and they are
// complete only from this point on.
Program::~Program() = default;

// Call this before the first Menu() or About(): either one empties startMarks_, which is written
// here without a check.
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
      // From here on MarkFront goes straight to the menu instead of being remembered.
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

usage::UsageWindow* Program::Usage() {
  UsageWindow* open = usage_.Open();
  return open != nullptr ? &open->core : nullptr;
}

void Program::UsageUnloaded() {
  // When another drive is chosen, the old window is told to close before Take replaces it, so a
  // report made during that close still finds its own window in the slot.
  UsageWindow* closing = usage_.Closing();
  if (closing == nullptr) return;
  closing->unloaded = true;
  closing->core.Form_Unload();
}

// A drive that is unlisted or unreadable gives null; if a letter is listed twice, the last
// readable entry wins. The result points into the main window's list, so use it before that list
// changes.
const drives::Drive* Program::ReadableDrive(const rt::Text& drive) {
  const drives::Drive* found = nullptr;
  for (const drives::Drive& listed : main_.Drives()) {
    if (listed.readable && listed.letter == drive) found = &listed;
  }
  return found;
}

void Program::OpenUsage(const rt::Text& drive) {
  if (unloading_) return;
  const drives::Drive* found = ReadableDrive(drive);
  if (found == nullptr) return;
  // False means either that no window was open or that one for another drive has been told to
  // close; both need a new window.
  if (usage_.BringUp(drive)) return;
  UsageWindow& window = usage_.Take(std::make_unique<UsageWindow>(makeTree_(), *usageActions_, *found));
  window.view = &view_.MakeUsage(window.core);
  window.core.Form_Load(*window.view);
}

void Program::UsageChosen() {
  if (const drives::Drive* drive = main_.MenuDrive()) OpenUsage(drive->letter);
}

history_graph::GraphWindow* Program::Graph() {
  HistoryWindow* open = graph_.Open();
  return open != nullptr ? &open->core : nullptr;
}

void Program::GraphUnloaded() {
  if (HistoryWindow* closing = graph_.Closing()) closing->unloaded = true;
}

void Program::OpenGraph(const rt::Text& drive) {
  if (unloading_) return;
  const drives::Drive* found = ReadableDrive(drive);
  if (found == nullptr) return;
  if (graph_.BringUp(drive)) return;
  // Without the warnings nothing is sampled: the graph shows the thresholds alone.
  history_graph::DriveHistory history{drive,
                                      {},
                                      found->totalBytes,
                                      warnings::ThresholdsOf(settings_.gSetting()),
                                      warnings_ != nullptr ? warnings_->NowMinute() : panel::SystemSeconds() / 60};
  if (warnings_ != nullptr) history.samples = warnings_->HistoryOf(drive);
  HistoryWindow& window = graph_.Take(std::make_unique<HistoryWindow>(std::move(history)));
  window.view = &view_.MakeGraph(window.core);
  window.core.Form_Load(*window.view);
}

void Program::GraphChosen() {
  if (const drives::Drive* drive = main_.MenuDrive()) OpenGraph(drive->letter);
}

void Program::S_UnloadAll() {
  if (unloading_) return;
  // Set before anything closes, so the callback from the main window's close returns at once and
  // the close reports of the menu and options windows do not bring the main window up again.
  unloading_ = true;
  // The main window first: its close sequence runs (and calls back here, which
  // then does nothing) unless it is what started this.
  main_.Unload();
  if (MenuWindowLoaded()) menuWindow_->view->Close();
  if (dialogs::Options* options = Options()) options->btnCancel_Click();
  usage_.Close();
  graph_.Close();
  // The status is read only now, so that a failure reported through CloseSaveFailed while the
  // windows were closing is included.
  view_.Quit(exitStatus_);
}

void Program::OpenMenu(panel::MenuPlace place) { Menu().PopUp(place); }

void Program::OpenOptions() {
  if (Options() == nullptr) {
    // The assignment destroys the core of a dialog closed earlier, so this must not run from
    // inside that dialog's own handlers.
    options_ = std::make_unique<OptionsWindow>(main_, settings_);
    options_->view = &view_.MakeOptions(options_->options);
    options_->options.Form_Load(*options_->view);
  }
  options_->view->Show();
}

// Until the first menu window is made the mark is only remembered, and LoadMenuWindow applies it.
// After that Menu() is used, which makes a new hidden window if the last one has closed.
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
