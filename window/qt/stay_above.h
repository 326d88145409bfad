#pragma once
// Keeps a dialog or pop-up above the window it belongs to: it is made transient
// for that window, so the window manager stacks it over it even when the window
// stays on top of all others. Choosers opened from the dialog follow it.

class QWidget;

namespace window::qt {

// Call before `dialog` is shown; `owner` may be any widget of the owning window.
void KeepAbove(QWidget& dialog, QWidget& owner);

}  // namespace window::qt
