#pragma once
// The one way the Win32 front end takes the Windows headers, with the macros
// the program is built with: the wide-character calls (the program's texts are
// UTF-16), the lean set of headers and no min/max macros over std::min and
// std::max. The build sets the same for every Win32 module; the header sets
// them for a file built without them (a test).

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
