/*
 * Rebuilds the tray state from scratch in one pass over the drives, so nothing of an earlier call
 * remains.
 */
#include "panel/tray_state.h"

#include <algorithm>

#include "panel/low_space_warnings.h"
#include "panel/panel_design.h"

namespace panel {

void FillTrayState(TrayState& state, const std::vector<drives::Drive>& drives, const LowSpaceWarnings& warnings) {
  state.worst = warnings::SpaceLevel::Normal;
  state.tip.assign(kWindowCaption);
  for (const drives::Drive& drive : drives) {
    const warnings::SpaceLevel level = warnings.LevelOf(drive.letter);
    if (level == warnings::SpaceLevel::Normal) continue;
    // Relies on SpaceLevel's enumerators rising with severity.
    state.worst = std::max(state.worst, level);
    // The break goes first, so the tip never ends in one.
    state.tip += u'\n';
    state.tip += drive.letter;
    state.tip += u": ";
    state.tip += warnings::LevelName(level);
  }
}

}  // namespace panel
