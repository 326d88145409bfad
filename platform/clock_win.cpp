/*
 * Turns GetLocalTime's fields into a date, dropping the milliseconds without rounding.
 */
#include "platform/clock.h"

#include <windows.h>

namespace platform {

rt::Date SystemNow() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  return rt::Date::FromParts({local.wYear, local.wMonth, local.wDay}, {local.wHour, local.wMinute, local.wSecond});
}

}  // namespace platform
