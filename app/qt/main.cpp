#include "app/qt/application.h"
#include "platform/qt/termination_requests.h"

int main(int argc, char** argv) {
  // A request to end the program during start-up waits for the main window's
  // close sequence instead of ending the process before it could save (but not
  // while start-up waits: platform/start_wait.h).
  platform::qt::HoldTerminationRequests();
  return app::qt::RunSpacewarden(argc, argv);
}
