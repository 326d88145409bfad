#pragma once
// Where the context menu opens.

namespace panel {

// At the pointer for a click (on the panel or the tray icon), at the panel for
// a key, which is where the keyboard's focus is.
enum class MenuPlace { AtPointer, AtPanel };

}  // namespace panel
