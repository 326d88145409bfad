#pragma once
// The program's icon from its resources, at a size the caller asks for.

#include "window/win32/windows_api.h"

namespace window::win32 {

// The icon resource's ID in the program's resources.
inline constexpr int kProgramIconId = 1;

// The program's icon `side` pixels square (shared, never destroyed), or the
// system's application icon when the program carries none.
HICON ProgramIcon(int side);

}  // namespace window::win32
