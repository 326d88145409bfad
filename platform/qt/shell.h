#pragma once
// Hands an address or document to the desktop's default handler, as the shell's
// "Open" operation does, asking for a maximised window where the desktop can.
// Tests replace the handler to see what would have been opened.

#include <functional>

class QString;
class QWidget;

namespace platform::qt {

using ShellOpenHandler = std::function<bool(QWidget* owner, const QString& target)>;

// Opens `target` with its default handler; `owner` is the window asking. False
// when the desktop has nothing that could open it.
bool ShellOpen(QWidget* owner, const QString& target);

// Replaces how targets are opened and returns the handler that was in place; an
// empty handler restores the desktop's own.
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);

// The desktop's own way, the handler in place unless replaced.
bool OpenWithDesktop(QWidget* owner, const QString& target);

}  // namespace platform::qt
