#include "platform/win32/message_box.h"

#include "platform/messagebox.h"
#include "platform/win32/wide_text.h"
#include "window/win32/windows_api.h"

namespace platform {

void UseMessageBoxes() {
  SetMessageHandler([](const rt::Text& text, MessageIcon icon) {
    const UINT style = MB_OK | MB_SETFOREGROUND | (icon == MessageIcon::Stop ? MB_ICONSTOP : 0u);
    // Owned by the thread's active window (the About box for its link, the
    // options for their OK), so that it stands above it also when the panel
    // stays on top; without one, on its own.
    ::MessageBoxW(::GetActiveWindow(), Wide(text), L"Spacewarden", style);
  });
}

}  // namespace platform
