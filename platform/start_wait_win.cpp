#include "platform/start_wait.h"

namespace platform {

StartWait::StartWait() = default;

StartWait::~StartWait() = default;

}  // namespace platform
