#include "window/qt/tray_icon.h"

#include <cstdint>

#include "window/qt/program_icon.h"
#include "window/tray_code.h"

namespace {

// The mouse message a tray activation stands for (0 for an activation that is none).
std::int32_t TrayCodeFor(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return tray::kLeftButtonDown;
    case QSystemTrayIcon::Context:
      return tray::kRightButtonDown;
    case QSystemTrayIcon::DoubleClick:
      return tray::kLeftDoubleClick;
    case QSystemTrayIcon::MiddleClick:
      return tray::kMiddleButtonDown;
    case QSystemTrayIcon::Unknown:
      break;
  }
  return 0;
}

}  // namespace

TrayIcon::TrayIcon(QObject* parent) : TrayIcon(Patience{}, parent) {}

TrayIcon::TrayIcon(Patience patience, QObject* parent) : QObject(parent), patience_(patience) {
  retry_.setSingleShot(true);
  retry_.setInterval(patience_.interval);
  connect(&retry_, &QTimer::timeout, this, &TrayIcon::ShowWhenTrayIsUp);
}

void TrayIcon::Register() {
  if (icon_) return;
  icon_ = new QSystemTrayIcon(ProgramIcon(), this);
  icon_->setToolTip(QStringLiteral("Spacewarden"));
  // Queued: the handlers may open the modal menu or even close the program, which
  // must not happen inside the tray's own mouse handling.
  connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated, Qt::QueuedConnection);
  attemptsLeft_ = patience_.attempts;
  ShowWhenTrayIsUp();
}

void TrayIcon::Remove() {
  retry_.stop();
  if (!icon_) return;
  icon_->hide();
  delete icon_;
  icon_ = nullptr;
}

bool TrayIcon::IsShown() const { return icon_ && icon_->isVisible(); }

void TrayIcon::ShowWhenTrayIsUp() {
  if (!icon_) return;
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    retry_.stop();
    icon_->show();
  } else if (attemptsLeft_-- > 0) {
    retry_.start();
  }
}

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
  if (!icon_) return;  // an activation still queued when the icon was removed
  switch (tray::ActionFor(TrayCodeFor(reason))) {
    case tray::Action::ShowWindow:
      emit showWindowRequested();
      break;
    case tray::Action::OpenMenu:
      emit menuRequested();
      break;
    case tray::Action::None:
      break;
  }
}
