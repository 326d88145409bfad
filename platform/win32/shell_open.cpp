#include "platform/win32/shell_open.h"

#include <shellapi.h>

#include "platform/win32/wide_text.h"

namespace platform {

bool ShellOpen(HWND owner, const rt::Text& address) {
  const HINSTANCE result = ::ShellExecuteW(owner, L"open", Wide(address), nullptr, nullptr, SW_SHOWMAXIMIZED);
  // The shell's result is a number dressed as a handle: above 32 means success.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform
