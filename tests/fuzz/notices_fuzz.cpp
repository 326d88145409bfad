// The notices file's parser under arbitrary bytes: it returns (one pass, no
// undefined behaviour) and what it reads, written out again, reads back the
// same, but for the drives whose names the file cannot keep.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "warnings/warning_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto notices = warnings::ParseNotices(bytes);
  if (!notices) return 0;
  const auto again = warnings::ParseNotices(warnings::NoticesText(*notices));
  std::erase_if(*notices, [](const warnings::DriveNotices& drive) { return !warnings::Keepable(drive.drive); });
  const auto same = [](const warnings::DriveNotices& one, const warnings::DriveNotices& other) {
    return one.drive == other.drive && one.critical == other.critical && one.fullSoon == other.fullSoon;
  };
  if (!again || !std::equal(notices->begin(), notices->end(), again->begin(), again->end(), same)) std::abort();
  return 0;
}
