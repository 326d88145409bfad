/*
 * Maps a mouse message code to an action; unlisted codes give None.
 */
#include "window/tray_code.h"

namespace tray {

Action ActionFor(std::int32_t code) {
  if (code == kLeftButtonDown) return Action::ShowWindow;
  if (code == kRightButtonDown) return Action::OpenMenu;
  return Action::None;
}

}  // namespace tray
