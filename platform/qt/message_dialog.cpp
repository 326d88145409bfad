#include "platform/qt/message_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/messagebox.h"
#include "platform/start_wait.h"

namespace platform::qt {

void UseMessageDialogs() {
  SetMessageHandler([](const rt::Text& text, MessageIcon icon) {
    // Over the window the user acted in (the About box for its link, the
    // options for their OK), so that it stands above it also when the panel
    // stays on top; without one, on its own.
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("Spacewarden"), QString::fromStdU16String(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // A box of start-up, before the window, ends at a termination request.
    const StartWait waiting;
    box.exec();
  });
}

}  // namespace platform::qt
