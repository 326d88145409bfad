#include "platform/win32/message_box.h"

#include <windows.h>

#include "platform/messagebox.h"
#include "platform/win32/wide_text.h"

namespace platform {

void UseMessageBoxes() {
  SetMessageHandler([](const rt::Text& text, MessageIcon icon) {
    const UINT style = MB_OK | MB_SETFOREGROUND | (icon == MessageIcon::Stop ? MB_ICONSTOP : 0u);
    ::MessageBoxW(nullptr, Wide(text), L"Spacewarden", style);
  });
}

}  // namespace platform
