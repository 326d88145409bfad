#pragma once
// Answers a listener's knocks from the window thread's event loop: the core
// listener's descriptor, watched by Qt. Where knocks come on a thread of the
// listener's own (Windows), there is nothing to watch.

#include <QSocketNotifier>

#include <memory>

#include "platform/instance_channel.h"

namespace platform::qt {

class KnockNotifier final {
 public:
  // Create it on the window thread, after `listener`, and let it go first.
  explicit KnockNotifier(InstanceListener& listener);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform::qt
