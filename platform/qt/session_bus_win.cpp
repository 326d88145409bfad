#include "platform/qt/session_bus.h"

namespace platform {

// Windows has no session bus to start.
void UseOnlyTheSessionsBus() {}

}  // namespace platform
