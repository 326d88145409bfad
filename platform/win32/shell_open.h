#pragma once
// Handing an address to the shell, which opens it with its default handler.

#include <windows.h>

#include "runtime/text.h"

namespace platform {

// Asks the shell to open `address` ("open", maximised) on behalf of `owner`.
// False when the shell reports that it could not.
bool ShellOpen(HWND owner, const rt::Text& address);

}  // namespace platform
