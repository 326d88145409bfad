#pragma once
// The program's icon with the badge of the worst level among the drives
// (panel/level_paint.h, BadgeOf) in its lower right corner, for the
// notification area.

#include <cstdint>

#include "warnings/space_level.h"
#include "window/win32/windows_api.h"

namespace panel::win32 {

// `base` drawn `side` pixels square with a disc of `fill` ringed in `ring`
// (0x00BBGGRR) over its lower right corner; null when the system made none.
HICON BadgedIcon(HICON base, int side, std::uint32_t fill, std::uint32_t ring);

// The program's icon `side` pixels square with the badge of `worst`; null for
// a normal level (the program's own icon is shown).
HICON BadgedProgramIcon(warnings::SpaceLevel worst, int side);

}  // namespace panel::win32
