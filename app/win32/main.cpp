// The Windows program: start-up, the one-widget check, the windows and the
// message loop.

// <shellapi.h> needs the Windows headers before it.
#include "window/win32/windows_api.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "app/mSubMain.h"
#include "app/program.h"
#include "app/usage_command.h"
#include "app/win32/program_windows.h"
#include "drives/drives.h"
#include "panel/win32/frmMain.h"
#include "platform/background_thread.h"
#include "platform/filesystem.h"
#include "platform/folder_listing.h"
#include "platform/instance_channel.h"
#include "platform/wide_path_win.h"
#include "platform/win32/message_box.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/windows_api.h"

namespace {

// The knocks of later starts for the same settings file, heard on the
// listener's thread, reach the main window once it exists; one heard before is
// kept for it. Whichever side takes the mark posts, so each knock is posted once.
class BringUpRequests final {
 public:
  void Knocked() {
    pending_.store(true);
    if (const HWND window = window_.load(); window != nullptr && pending_.exchange(false)) {
      panel::win32::frmMain::RequestBringUp(window);
    }
  }

  void WindowMade(HWND window) {
    window_.store(window);
    if (pending_.exchange(false)) panel::win32::frmMain::RequestBringUp(window);
  }

 private:
  std::atomic<HWND> window_{nullptr};
  std::atomic<bool> pending_{false};
};

int RunMessageLoop(const app_win32::ProgramWindows& windows) {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (windows.DialogTook(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// The arguments after the program's name, as scan paths (UTF-8).
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (words == nullptr) return arguments;
  for (int k = 1; k < count; ++k) arguments.push_back(platform::ScanPathOf(platform::PathText(words[k])));
  ::LocalFree(words);
  return arguments;
}

// A program of the window subsystem has no console of its own: the report goes
// to the streams it was given, or to the console it was started from.
void UseTheCallersConsole() {
  if (::GetStdHandle(STD_OUTPUT_HANDLE) == nullptr && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
  // Paths are written byte for byte.
  _setmode(_fileno(stdout), _O_BINARY);
}

// The usage report or the widget; the process's status.
int Run() {
  const std::vector<std::string> arguments = CommandLineArguments();
  if (!arguments.empty() && arguments[0] == "--usage") {
    UseTheCallersConsole();
    return app::RunUsageCommand(arguments, stdout, stderr).value_or(2);
  }
  window::win32::BecomePerMonitorDpiAware();
  platform::UseMessageBoxes();

  // The settings live until the process ends; the windows go first.
  settings::SettingsStore settings;
  // A start refused (the settings file cannot be written) ends with status 1.
  if (!app::PrepareSettings(settings, platform::ProgramFolder())) return 1;

  // One widget per settings file: a second start brings the running one up and ends.
  BringUpRequests bringUp;
  platform::InstanceClaim claim =
      platform::ClaimInstanceChannel(settings.gSetting().IniPath, [&bringUp] { bringUp.Knocked(); });
  if (claim.outcome == platform::InstanceClaim::Outcome::kHandedOver) return 0;
  if (claim.outcome == platform::InstanceClaim::Outcome::kUnguarded) {
    std::fprintf(stderr, "spacewarden: %s\n", claim.whyUnguarded.c_str());
  }

  const std::unique_ptr<drives::DriveSource> drives = drives::MakeSystemDriveSource();
  app_win32::ProgramWindows windows;
  // What the warnings remember lives in the user's cache folder.
  panel::LowSpaceWarnings warnings(settings.gSetting(), panel::UserCacheFiles());
  warnings.UseTrash(panel::SystemTrash());
  app::Program program(settings, *drives, windows, &warnings);
  panel::win32::frmMain main(program.Main());
  if (!main.Create()) return 1;
  bringUp.WindowMade(main.Handle());
  windows.Serve(program, main.Handle());
  program.Start(main);
  const int status = RunMessageLoop(windows);
  return status != 0 ? status : program.ExitStatus();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const int status = Run();
  // No thread may be ending on its own as the process ends, or Wine loses the status.
  platform::SettleBackgroundThreadsForTheEnd();
  return status;
}
