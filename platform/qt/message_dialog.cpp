#include "platform/qt/message_dialog.h"

#include <QMessageBox>
#include <QString>

#include "platform/messagebox.h"

namespace platform {

void UseMessageDialogs() {
  SetMessageHandler([](const rt::Text& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("Spacewarden"), QString::fromStdU16String(text), QMessageBox::Ok);
    box.exec();
  });
}

}  // namespace platform
