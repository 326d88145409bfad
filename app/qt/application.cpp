#include "app/qt/application.h"

#include <QApplication>

#include <memory>

#include "app/mSubMain.h"
#include "app/qt/line_fonts.h"
#include "dialogs/qt/frmVer.h"
#include "panel/qt/frmMain.h"
#include "platform/filesystem.h"
#include "platform/qt/message_dialog.h"
#include "platform/qt/termination_requests.h"

int RunSpacewarden(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program ends when S_UnloadAll has closed its windows, not when the last
  // visible one goes: the menu's window stays loaded while hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  SubstituteJapaneseFonts();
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
