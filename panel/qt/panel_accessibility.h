#pragma once

namespace panel::qt {
// What screen readers are told of the panel: frmMain is a list named by its
// title ("Spacewarden") whose items are the shown drive lines, in slot order,
// each static text named by its caption. Slots no drive uses are not exposed,
// nor the frame between window and lines.

// Installs the interfaces with the toolkit's accessibility; once is enough, more
// calls do nothing.
void InstallPanelAccessibility();

}  // namespace panel::qt
