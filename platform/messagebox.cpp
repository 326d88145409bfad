#include "platform/messagebox.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Without a window toolkit a message goes to standard error.
void WriteToStandardError(const rt::Text& text, MessageIcon) {
  std::fprintf(stderr, "Spacewarden: %s\n", rt::Utf8(text).c_str());
}

MessageHandler& CurrentHandler() {
  static MessageHandler handler = WriteToStandardError;
  return handler;
}

}  // namespace

void ShowMessage(const rt::Text& text, MessageIcon icon) { CurrentHandler()(text, icon); }

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), handler ? std::move(handler) : WriteToStandardError);
}

}  // namespace platform
