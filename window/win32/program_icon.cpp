/*
 * Loads the program's icon from its own module at the size asked for, or else a stock one.
 */
#include "window/win32/program_icon.h"

#include "window/win32/native_window.h"

namespace window::win32 {

HICON ProgramIcon(int side) {
  const auto icon = static_cast<HICON>(
      ::LoadImageW(ProgramModule(), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, side, side, LR_SHARED));
  if (icon != nullptr) return icon;
  // A null module selects the system's predefined icons.
  return static_cast<HICON>(::LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, side, side, LR_SHARED));
}

}  // namespace window::win32
