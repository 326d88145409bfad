#pragma once
// The channel between starts of the widget for one settings file: the first start
// listens at a name in the account's own runtime folder, a later start knocks
// there, which asks the first one to bring its window up.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// Knocks at the listener at `name` and waits at most `patience` for it to take
// the knock and again for its answer; a listener too busy to answer in time
// still counts. False when nobody listens there (no socket, or one left by a
// widget that was killed).
bool KnockAtRunningInstance(const QString& name, std::chrono::milliseconds patience);

// While it lives, listens at `name` and calls `onKnock` on the window thread for
// every knock, then answers it. A socket already at `name` is removed first: the
// caller has found that nobody answers it. Only this account may knock. When it
// goes, the name goes with it. Create it on the window thread.
class InstanceListener final {
 public:
  InstanceListener(const QString& name, std::function<void()> onKnock);
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;

  // False when the name could not be taken (a runtime folder that cannot hold it).
  bool Listening() const { return bound_ != nullptr; }

 private:
  struct Bound;
  std::unique_ptr<Bound> bound_;
};

}  // namespace platform
