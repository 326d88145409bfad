#include "app/qt/application.h"
#include "platform/qt/session_bus.h"
#include "platform/qt/termination_requests.h"

int main(int argc, char** argv) {
  // A request to end the program during start-up waits for the main window's
  // close sequence instead of ending the process before it could save (but not
  // while start-up waits: platform/start_wait.h).
  platform::HoldTerminationRequests();
  // Without the session's bus, none is started for the widget.
  platform::UseOnlyTheSessionsBus();
  return RunSpacewarden(argc, argv);
}
