/*
 * Turns the result of the channel claim into this start's role: handed over, running unguarded, or
 * first, in which case it keeps the listener and watches it for knocks.
 */
#include "app/qt/single_instance.h"

#include <cstdio>

namespace app::qt {

SingleInstance::SingleInstance(const QString& settingsPath, QObject* parent) : QObject(parent) {
  platform::InstanceClaim claim =
      platform::ClaimInstanceChannel(settingsPath.toStdU16String(), [this] { emit bringUpRequested(); });
  if (!claim.elsewhere.empty()) std::fprintf(stderr, "%s\n", claim.elsewhere.c_str());
  switch (claim.outcome) {
    case platform::InstanceClaim::Outcome::kHandedOver:
      handedOver_ = true;
      break;
    case platform::InstanceClaim::Outcome::kUnguarded:
      std::fprintf(stderr, "%s\n", claim.whyUnguarded.c_str());
      break;
    case platform::InstanceClaim::Outcome::kFirst:
      // Moved into the member first, because the notifier is built on the listener found there.
      listener_ = std::move(claim.listener);
      knocks_ = std::make_unique<platform::qt::KnockNotifier>(*listener_);
      break;
  }
}

SingleInstance::~SingleInstance() = default;

}  // namespace app::qt
