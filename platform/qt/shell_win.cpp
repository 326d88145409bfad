#include "platform/qt/shell.h"

// The Windows headers before the headers that need them.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include <QString>
#include <QWidget>

#include "platform/codepage.h"

namespace platform::qt {

// ShellExecuteA reports success with a value above 32.
bool OpenWithDesktop(QWidget* owner, const QString& target) {
  const std::string file = ToAnsi(target.toStdU16String());
  // Without an owner the call gets no parent window.
  const HWND window = owner != nullptr ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
  const HINSTANCE result = ShellExecuteA(window, "Open", file.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
  // The result is a status number in a handle's type, hence the cast.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform::qt
