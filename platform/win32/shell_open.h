#pragma once
// Handing an address to the shell, which opens it with its default handler.

#include "runtime/text.h"
#include "window/win32/windows_api.h"

namespace platform {

// Asks the shell to open `address` ("open", maximised) on behalf of `owner`.
// False when the shell reports that it could not.
bool ShellOpen(HWND owner, const rt::Text& address);

}  // namespace platform
