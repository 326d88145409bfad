#pragma once
// The program's windows and the wiring between them, written once for every
// front end: the main window, the hidden window frmVer that carries the context
// menu and is the About box, and the options dialog. Which of them exist, the
// main window's requests, the menu's commands and S_UnloadAll are here; the
// front end makes the toolkit's windows when asked (ProgramView) and forwards
// their input to the cores this object holds.

#include <functional>
#include <memory>
#include <optional>

#include "app/drive_window_slot.h"
#include "dialogs/about.h"
#include "dialogs/menu.h"
#include "dialogs/options.h"
#include "drives/drives.h"
#include "history_graph/graph_window.h"
#include "panel/main_window.h"
#include "settings/settings_store.h"
#include "usage/usage_window.h"

namespace app {

// What a front end does for the program: makes its windows and ends its loop.
class ProgramView {
 public:
  virtual ~ProgramView() = default;
  // Makes frmVer, hidden, whose menu forwards to `menu` and whose About box to
  // `about`. It lives until its Close or its title-bar close button; either way
  // the front end calls Program::MenuWindowUnloaded.
  virtual dialogs::MenuWindowView& MakeMenuWindow(dialogs::Menu& menu, dialogs::About& about) = 0;
  // Makes frmOption (not shown yet), forwarding to `options`. It lives until it
  // closes; the front end then calls Program::OptionsUnloaded.
  virtual dialogs::OptionsView& MakeOptions(dialogs::Options& options) = 0;
  // Makes the usage window (not shown yet), forwarding to `usage`. It lives
  // until it closes; the front end then calls Program::UsageUnloaded.
  virtual usage::UsageView& MakeUsage(usage::UsageWindow& usage) = 0;
  // Makes the graph window (not shown yet) over `graph`. It lives until it
  // closes; the front end then calls Program::GraphUnloaded.
  virtual history_graph::GraphView& MakeGraph(history_graph::GraphWindow& graph) = 0;
  // Ends the event loop once the current event is handled; the process ends
  // with `status`.
  virtual void Quit(int status) = 0;
};

class Program final : public panel::MainWindowRequests, public dialogs::MenuCommands {
 public:
  // The windows read and change their settings through `settings` and show the
  // drives of `drives`; both outlive the program's windows.
  // With `warnings`, the main window shows and sends the low-space warnings.
  // The usage view scans with trees from `makeTree` and acts through `actions`
  // (the scanner and the system's file manager and trash unless given).
  Program(settings::SettingsStore& settings, drives::DriveSource& drives, ProgramView& view,
          panel::LowSpaceWarnings* warnings = nullptr);
  using TreeMaker = std::function<std::unique_ptr<usage::UsageTree>()>;
  void UseForUsage(TreeMaker makeTree, usage::EntryActions& actions);
  ~Program() override;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Start-up's last steps: the drive-names mark when NameCheck is 1, then the
  // main window's load sequence over `mainView`.
  void Start(panel::MainWindowView& mainView);

  panel::MainWindow& Main() { return main_; }
  // The loaded frmVer's menu and About box; frmVer is made (hidden, its load
  // step run) when none is loaded.
  dialogs::Menu& Menu();
  dialogs::About& About();
  // The open options dialog, or null.
  dialogs::Options* Options();
  bool MenuWindowLoaded() const;
  // The open usage window, or null.
  usage::UsageWindow* Usage();
  // The open graph window, or null.
  history_graph::GraphWindow* Graph();

  // The front end's windows tell of their end.
  void MenuWindowUnloaded();
  void OptionsUnloaded();
  void UsageUnloaded();
  void GraphUnloaded();

  // Closes every loaded window, shown or hidden (a window already closing is
  // left alone), and ends the event loop.
  void S_UnloadAll() override;

  // 0, or 1 when the close sequence could not save the settings.
  int ExitStatus() const { return exitStatus_; }

  // The main window's requests and the menu's commands.
  void OpenMenu(panel::MenuPlace place) override;
  void OpenOptions() override;
  // The usage view of `drive` (a letter or mount point the panel lists); one
  // window at a time: another drive's closes first.
  void OpenUsage(const rt::Text& drive) override;
  // The week's graph of `drive` (as OpenUsage takes it); one window at a time.
  void OpenGraph(const rt::Text& drive) override;
  void MarkFront(bool on) override;
  void CloseSaveFailed() override;
  void FrontChosen(bool marked) override;
  void NamesSwitched(bool on) override;
  void UsageChosen() override;
  void GraphChosen() override;
  void AboutChosen() override;
  void OptionsChosen() override;
  void ExitChosen() override;

 private:
  // frmVer's cores and view, and frmOption's. A window that has closed is kept
  // until the next is made, since its close may run inside its own handler.
  struct MenuWindow;
  struct OptionsWindow;
  struct UsageWindow;
  struct HistoryWindow;

  MenuWindow& LoadMenuWindow();
  // The listed drive of `drive` when it can be read, or null.
  const drives::Drive* ReadableDrive(const rt::Text& drive);

  settings::SettingsStore& settings_;
  ProgramView& view_;
  panel::MainWindow main_;
  // The marks given before the first frmVer was made; it takes them, later ones start clear.
  struct StartMarks final {
    bool names = false;
    bool front = false;
  };
  std::optional<StartMarks> startMarks_{StartMarks{}};
  std::unique_ptr<MenuWindow> menuWindow_;
  std::unique_ptr<OptionsWindow> options_;
  DriveWindowSlot<UsageWindow> usage_;
  DriveWindowSlot<HistoryWindow> graph_;
  TreeMaker makeTree_;
  usage::EntryActions* usageActions_;
  panel::LowSpaceWarnings* warnings_;
  bool unloading_ = false;
  int exitStatus_ = 0;
};

}  // namespace app
