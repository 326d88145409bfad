/*
 * Routes every open request through one replaceable handler shared by the whole process.
 */
#include "platform/qt/shell.h"

#include <utility>

namespace platform::qt {
namespace {

ShellOpenHandler& CurrentHandler() {
  // Built on first use, so it is ready even for calls during static initialisation.
  static ShellOpenHandler handler = OpenWithDesktop;
  return handler;
}

}  // namespace

bool ShellOpen(QWidget* owner, const QString& target) { return CurrentHandler()(owner, target); }

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
  return std::exchange(CurrentHandler(), handler ? std::move(handler) : OpenWithDesktop);
}

}  // namespace platform::qt
