#include "window/qt/tray_icon.h"

#include <QGuiApplication>

#include <cstdint>

#include "window/qt/program_icon.h"
#include "window/qt/tray_accessibility.h"
#include "window/tray_code.h"

namespace window::qt {

namespace {

// The mouse message a tray activation stands for (0 for an activation that is none).
std::int32_t TrayCodeFor(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return window::tray::kLeftButtonDown;
    case QSystemTrayIcon::Context:
      return window::tray::kRightButtonDown;
    case QSystemTrayIcon::DoubleClick:
      return window::tray::kLeftDoubleClick;
    case QSystemTrayIcon::MiddleClick:
      return window::tray::kMiddleButtonDown;
    case QSystemTrayIcon::Unknown:
      break;
  }
  return 0;
}

}  // namespace

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), picture_(ProgramIcon()), tip_(QStringLiteral("Spacewarden")) {
  InstallTrayAccessibility();
}

void TrayIcon::SetLook(const QIcon& picture, const QString& tip) {
  picture_ = picture;
  tip_ = tip;
  if (!icon_) return;
  icon_->setIcon(picture_);
  icon_->setToolTip(tip_);
}

void TrayIcon::Register() {
  if (icon_) return;
  // Qt's own notification area protocol is X11's; on a Wayland session there is
  // an icon only where the desktop offers Qt another one.
  if (QGuiApplication::platformName() == QLatin1String("wayland") && !QSystemTrayIcon::isSystemTrayAvailable()) return;
  icon_ = new QSystemTrayIcon(picture_, this);
  icon_->setToolTip(tip_);
  // Queued: the handlers may open the modal menu or even close the program, which
  // must not happen inside the tray's own mouse handling.
  connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated, Qt::QueuedConnection);
  // Qt follows the owner of the desktop's tray selection itself and docks a
  // shown icon whenever a tray takes it, so nothing here looks for one.
  icon_->show();
}

void TrayIcon::Remove() {
  if (!icon_) return;
  icon_->hide();
  delete icon_;
  icon_ = nullptr;
}

void TrayIcon::ShowMessage(const QString& text) {
  if (icon_) icon_->showMessage(QStringLiteral("Spacewarden"), text, QSystemTrayIcon::Warning);
}

bool TrayIcon::IsRegistered() const { return icon_ && icon_->isVisible(); }

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
  if (!icon_) return;  // an activation still queued when the icon was removed
  const std::int32_t code = TrayCodeFor(reason);
  if (code != 0) emit message(code);
}

}  // namespace window::qt
