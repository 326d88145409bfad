#pragma once
// The program's icon, a drive picture of its own, for the main window, the
// dialogs, the About box and the notification-area icon.

#include <QIcon>

namespace window::qt {

// The icon in every usual size, from the pictures drawn when the program was
// built and compiled into it.
QIcon ProgramIcon();

}  // namespace window::qt
