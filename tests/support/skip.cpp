/*
 * Accepts any lack unless CI is exactly "true", where a missing program or root fails.
 */
#include "tests/support/skip.h"

#include <cstdlib>
#include <string_view>

namespace test {

bool MayBeLackingHere(Lack lack) {
  const char* ci = std::getenv("CI");
  if (ci == nullptr || std::string_view(ci) != "true") return true;
  return lack != Lack::kProgram && lack != Lack::kRoot;
}

}  // namespace test
