/*
 * Has Qt's event loop call the listener whenever its descriptor turns readable; with a negative
 * descriptor no notifier is made.
 */
#include "platform/qt/knock_notifier.h"

namespace platform::qt {

KnockNotifier::KnockNotifier(InstanceListener& listener) {
  if (listener.KnockDescriptor() < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(listener.KnockDescriptor(), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [&listener] { listener.AnswerKnocks(); });
}

}  // namespace platform::qt
