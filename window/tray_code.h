#pragma once
// The notification-area icon's notifications: the mouse message each one
// carries and what the program does with it.

#include <cstdint>

namespace window::tray {

// Mouse messages the icon reports (the shell's message numbers).
inline constexpr std::int32_t kMouseMove = 512;
inline constexpr std::int32_t kLeftButtonDown = 513;
inline constexpr std::int32_t kLeftButtonUp = 514;
inline constexpr std::int32_t kLeftDoubleClick = 515;
inline constexpr std::int32_t kRightButtonDown = 516;
inline constexpr std::int32_t kRightButtonUp = 517;
inline constexpr std::int32_t kRightDoubleClick = 518;
inline constexpr std::int32_t kMiddleButtonDown = 519;

enum class Action { None, ShowWindow, OpenMenu };

// A left press shows the main window, a right press opens the menu; hovering,
// releases, double-clicks and the middle button do nothing.
Action ActionFor(std::int32_t code);

}  // namespace window::tray
