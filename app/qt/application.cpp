#include "app/qt/application.h"

#include <QApplication>

#include <memory>

#include "app/mSubMain.h"
#include "app/qt/line_fonts.h"
#include "app/qt/qt_translations.h"
#include "dialogs/qt/frmVer.h"
#include "panel/qt/frmMain.h"
#include "platform/filesystem.h"
#include "platform/qt/message_dialog.h"
#include "platform/qt/termination_requests.h"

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

}  // namespace

int RunSpacewarden(int argc, char** argv) {
  PreferX11ForPlacement();
  QApplication app(argc, argv);
  // The program ends when S_UnloadAll has closed its windows, not when the last
  // visible one goes: the menu's window stays loaded while hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  SubstituteJapaneseFonts();
  InstallQtJapanese();
  platform::UseMessageDialogs();

  if (!PrepareSettings(platform::ProgramFolder())) return 0;

  frmVer::MarkDriveNamesAtStart(gSetting.NameCheck);

  auto main = std::make_unique<frmMain>();
  // SIGTERM, SIGINT, SIGHUP and the end of the desktop session close the window
  // like any other close, so its close sequence saves the settings.
  platform::WatchTerminationRequests(*main, [window = main.get()] { window->close(); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, main.get(), [window = main.get()] { window->close(); });
  main->Load();
  return QApplication::exec();
}
