#include "app/qt/application.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "app/mSubMain.h"
#include "app/qt/close_requests.h"
#include "app/qt/line_fonts.h"
#include "app/qt/program_windows.h"
#include "app/qt/qt_translations.h"
#include "app/qt/single_instance.h"
#include "app/usage_command.h"
#include "platform/filesystem.h"
#include "platform/qt/display_pictures.h"
#include "platform/qt/message_dialog.h"
#include "platform/qt/session_bus.h"

namespace app::qt {

namespace {

// The panel places itself and is dragged by its own position, which a Wayland
// compositor does not let a window do; where X11 is at hand as well (XWayland),
// the widget runs there, unless the user chose a platform.
void PreferX11ForPlacement() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

// On a Wayland session without X11 the widget runs all the same, placed where
// the compositor likes; the user is told once what that costs.
void SayWhatWaylandCannotDo() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
  std::fputs(
      "spacewarden: this Wayland session has no X11 (XWayland): the compositor places the panel, "
      "so its position is not kept and always on top has no effect; both need X11 or XWayland\n",
      stderr);
}

}  // namespace

int RunSpacewarden(int argc, char** argv) {
  // A report on the command line opens no window and needs no display.
  if (const auto status = app::RunUsageCommand(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr))
    return *status;
  // Without the session's bus, none is started for the widget (set before Qt's threads).
  platform::UseOnlyTheSessionsBus();
  PreferX11ForPlacement();
  const platform::qt::PicturesThroughTheDisplayConnection pictures;
  QApplication app(argc, argv);
  pictures.DisplayOpened();
  SayWhatWaylandCannotDo();
  // The program ends when S_UnloadAll has closed its windows, not when the last
  // visible one goes: the menu's window stays loaded while hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  SubstituteJapaneseFonts();
  InstallQtJapanese();
  platform::qt::UseMessageDialogs();

  // The settings live until the process ends; the windows go first.
  settings::SettingsStore settings;
  // A start refused (the settings file cannot be written) ends with status 1.
  if (!app::PrepareSettings(settings, platform::ProgramFolder())) return 1;
  // One widget per settings file: a second start brings the running one up and ends.
  SingleInstance instance(QString::fromStdU16String(settings.gSetting().IniPath));
  if (instance.HandedOver()) return 0;

  // What the warnings remember lives in the user's cache folder.
  panel::LowSpaceWarnings warnings(settings.gSetting(), panel::UserCacheFiles());
  warnings.UseTrash(panel::SystemTrash());
  ProgramWindows windows(settings, drives::MakeSystemDriveSource(), &warnings);
  panel::qt::frmMain& main = windows.Main();
  QObject::connect(&instance, &SingleInstance::bringUpRequested, &main, [&main] { main.Core().BringUp(); });
  // SIGTERM, SIGINT, SIGHUP and the end of the desktop session close the window
  // like any other close, so its close sequence saves the settings. Requests held
  // since main began arrive now and close the window once it has loaded.
  const CloseRequests closeRequests(main);
  windows.Start();
  // Non-zero when the close sequence could not save the settings.
  return QApplication::exec();
}

}  // namespace app::qt
