/*
 * Turns two button-down codes into actions and every other code into None.
 */
#include "window/tray_code.h"

namespace window::tray {

Action ActionFor(std::int32_t code) {
  if (code == kLeftButtonDown) return Action::ShowWindow;
  if (code == kRightButtonDown) return Action::OpenMenu;
  return Action::None;
}

}  // namespace window::tray
