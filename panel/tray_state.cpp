#include "panel/tray_state.h"

#include <algorithm>

#include "panel/low_space_warnings.h"
#include "panel/panel_design.h"

namespace panel {

void FillTrayState(TrayState& state, const std::vector<drives::Drive>& drives, const LowSpaceWarnings& warnings) {
  state.worst = SpaceLevel::Normal;
  state.tip.assign(kWindowCaption);
  for (const drives::Drive& drive : drives) {
    const SpaceLevel level = warnings.LevelOf(drive.letter);
    if (level == SpaceLevel::Normal) continue;
    state.worst = std::max(state.worst, level);
    state.tip += u'\n';
    state.tip += drive.letter;
    state.tip += u": ";
    state.tip += LevelName(level);
  }
}

}  // namespace panel
