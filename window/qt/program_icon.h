#pragma once
// The program's icon, a drive picture of its own, for the main window, the
// dialogs, the About box and the notification-area icon.

#include <QIcon>

// The icon in every usual size, drawn from the picture compiled into the program
// when a size is first asked for.
QIcon ProgramIcon();
