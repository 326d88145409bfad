// The notices file's parser under arbitrary bytes: it returns (one pass, no
// undefined behaviour) and what it reads, written out again, reads back the
// same, but for the drives whose names the file cannot keep.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "panel/warning_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto notices = panel::ParseNotices(bytes);
  if (!notices) return 0;
  const auto again = panel::ParseNotices(panel::NoticesText(*notices));
  std::erase_if(*notices, [](const panel::DriveNotices& drive) { return !panel::Keepable(drive.drive); });
  const auto same = [](const panel::DriveNotices& one, const panel::DriveNotices& other) {
    return one.drive == other.drive && one.critical == other.critical && one.fullSoon == other.fullSoon;
  };
  if (!again || !std::equal(notices->begin(), notices->end(), again->begin(), again->end(), same)) std::abort();
  return 0;
}
