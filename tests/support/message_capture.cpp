/*
 * Installs a handler that stores each message's text and icon, and puts the previous handler back
 * on destruction.
 */
#include "tests/support/message_capture.h"

namespace test {

MessageCapture::MessageCapture()
    : previous_(platform::SetMessageHandler([this](const rt::Text& text, platform::MessageIcon icon) {
        messages_.push_back({text, icon});
      })) {}

MessageCapture::~MessageCapture() { platform::SetMessageHandler(previous_); }

}  // namespace test
