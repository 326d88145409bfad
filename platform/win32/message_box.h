#pragma once
// The program's message boxes as Windows message boxes: title "Spacewarden",
// one OK button, the stop icon or none.

namespace platform {

// From now on platform::ShowMessage shows a Windows message box.
void UseMessageBoxes();

}  // namespace platform
