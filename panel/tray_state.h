#pragma once
// What the notification-area icon says of the drives: the worst level among
// them (the icon's badge) and a tip naming the drives that are low or critical
// under the program's name.

#include <vector>

#include "drives/drives.h"
#include "runtime/text.h"
#include "warnings/space_level.h"

namespace panel {

class LowSpaceWarnings;

struct TrayState final {
  warnings::SpaceLevel worst = warnings::SpaceLevel::Normal;
  rt::Text tip;
  friend bool operator==(const TrayState&, const TrayState&) = default;
};

// Fills `state` for the drives as `warnings` sees them: "Spacewarden" alone
// when no drive is low, else a line a drive after it ("/home: 残りわずか"),
// in the panel's order. Reuses the tip's buffer.
void FillTrayState(TrayState& state, const std::vector<drives::Drive>& drives, const LowSpaceWarnings& warnings);

}  // namespace panel
