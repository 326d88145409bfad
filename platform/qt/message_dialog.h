#pragma once
// Shows the program's message boxes as Qt dialogs.

namespace platform {

// From now on every message box of the program is a modal QMessageBox.
void UseMessageDialogs();

}  // namespace platform
