#pragma once
// Identifiers of the Windows program's resources (resources/win32/spacewarden.rc.in),
// plain #defines so that both the resource compiler and C++ read them.

// The program's icon: windows, the tray and the About box.
#define IDI_SPACEWARDEN 1
