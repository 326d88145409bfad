#pragma once
// The look of the drive lines as the panel draws them and the options dialog
// changes it.

#include <cstdint>

#include "runtime/text.h"

namespace panel {

struct LineLook {
  rt::Text font;
  bool bold = false;
  bool italic = false;
  double size = 0;         // points, recorded as a whole number
  std::uint32_t fore = 0;  // 0x00BBGGRR
  std::uint32_t back = 0;  // 0x00BBGGRR
};

}  // namespace panel
