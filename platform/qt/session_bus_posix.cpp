#include "platform/qt/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// The session's bus where the D-Bus library looks first without an address:
// $XDG_RUNTIME_DIR/bus, a socket of this account's.
bool SessionBusInTheRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return false;
  struct stat info {};
  return ::lstat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode) &&
         info.st_uid == ::geteuid();
}

}  // namespace

void UseOnlyTheSessionsBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if ((address != nullptr && address[0] != '\0') || SessionBusInTheRuntimeFolder()) return;
  // An address of no known kind: every connection fails at once, and nothing is launched.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::fputs(
      "spacewarden: no session bus (DBUS_SESSION_BUS_ADDRESS is not set): runs without desktop notifications, "
      "the tray's balloon tells of low space instead\n",
      stderr);
}

}  // namespace platform
