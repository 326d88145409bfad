#pragma once
// Message boxes: the program's title "Spacewarden", one OK button, the stop icon
// or none. The GUI installs the dialog that shows them; tests install a handler
// that records what would have been shown.

#include <functional>

#include "runtime/text.h"

namespace platform {

enum class MessageIcon { None, Stop };

using MessageHandler = std::function<void(const rt::Text& text, MessageIcon icon)>;

// Shows the message and returns once the user has closed it.
void ShowMessage(const rt::Text& text, MessageIcon icon);

// Replaces how messages are shown and returns the handler that was in place.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
