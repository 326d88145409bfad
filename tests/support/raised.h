#pragma once
// The kind of program error an action raises; none when it raises nothing.

#include <optional>

#include "runtime/error.h"

namespace test {

template <typename Action>
std::optional<rt::ErrorKind> Raised(Action action) {
  try {
    action();
  } catch (const rt::Error& e) {
    return e.Kind();
  }
  return std::nullopt;
}

}  // namespace test
