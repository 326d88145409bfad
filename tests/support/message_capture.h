#pragma once
// Records the message boxes shown while it lives, instead of showing them.

#include <vector>

#include "platform/messagebox.h"

namespace test {

struct ShownMessage {
  rt::Text text;
  platform::MessageIcon icon;
};

class MessageCapture final {
 public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  const std::vector<ShownMessage>& Messages() const { return messages_; }

 private:
  std::vector<ShownMessage> messages_;
  platform::MessageHandler previous_;
};

}  // namespace test
