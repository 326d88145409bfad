// The Windows program: start-up, the one-widget check, the windows and the
// message loop.

#include <cstdio>

#include "app/mSubMain.h"
#include "app/program.h"
#include "app/win32/program_windows.h"
#include "drives/drives.h"
#include "panel/win32/frmMain.h"
#include "platform/filesystem.h"
#include "platform/instance_channel.h"
#include "platform/win32/message_box.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/windows_api.h"

namespace {

// Posted to the window thread when a later start for the same settings file
// asks for the window.
constexpr UINT kBringUpRequested = WM_APP + 2;

int RunMessageLoop(const app_win32::ProgramWindows& windows, app::Program& program) {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == kBringUpRequested) {
      program.Main().BringUp();
      continue;
    }
    if (windows.DialogTook(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  window::win32::BecomePerMonitorDpiAware();
  platform::UseMessageBoxes();

  // The settings live until the process ends; the windows go first.
  SettingsStore settings;
  // A start refused (the settings file cannot be written) ends with status 1.
  if (!PrepareSettings(settings, platform::ProgramFolder())) return 1;

  // One widget per settings file: a second start brings the running one up and ends.
  const DWORD windowThread = ::GetCurrentThreadId();
  platform::InstanceClaim claim = platform::ClaimInstanceChannel(
      settings.gSetting().IniPath, [windowThread] { ::PostThreadMessageW(windowThread, kBringUpRequested, 0, 0); });
  if (claim.outcome == platform::InstanceClaim::Outcome::kHandedOver) return 0;
  if (claim.outcome == platform::InstanceClaim::Outcome::kUnguarded) {
    std::fprintf(stderr, "spacewarden: %s\n", claim.whyUnguarded.c_str());
  }

  const std::unique_ptr<drives::DriveSource> drives = drives::MakeSystemDriveSource();
  app_win32::ProgramWindows windows;
  // What the warnings remember lives in the user's cache folder.
  panel::LowSpaceWarnings warnings(settings.gSetting(), panel::UserCacheFiles());
  app::Program program(settings, *drives, windows, &warnings);
  panel::win32::frmMain main(program.Main());
  if (!main.Create()) return 1;
  windows.Serve(program, main.Handle());
  program.Start(main);
  const int status = RunMessageLoop(windows, program);
  return status != 0 ? status : program.ExitStatus();
}
