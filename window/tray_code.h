#pragma once
// The notification-area icon's notifications: the mouse message each one
// carries and what the program does with it.

#include <cstdint>

namespace tray {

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

// The message of a notification that arrived as a pointer movement of the main
// window at `xTwips`: X and the twips per pixel are each rounded to a whole
// number (halves to even) and divided without remainder. A divisor that rounds
// to 0, or a position beyond the 32-bit range, carries no message (0).
std::int32_t CodeFromPointerX(float xTwips, float twipsPerPixelX);

// A left press shows the main window, a right press opens the menu; hovering,
// releases, double-clicks and the middle button do nothing.
Action ActionFor(std::int32_t code);

}  // namespace tray
