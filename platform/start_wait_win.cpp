#include "platform/start_wait.h"

#include "platform/alarm.h"

namespace platform {

StartWait::StartWait() = default;

StartWait::~StartWait() = default;

struct LongStartStep::Watch {};

LongStartStep::LongStartStep() = default;

LongStartStep::~LongStartStep() = default;

}  // namespace platform
