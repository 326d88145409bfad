#pragma once
// Shows the program's message boxes as Qt dialogs.

namespace platform::qt {

// From now on every message box of the program is a modal QMessageBox, over
// the window that is active when it opens.
void UseMessageDialogs();

}  // namespace platform::qt
