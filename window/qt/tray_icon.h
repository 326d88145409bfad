#pragma once
// The program's notification-area icon.

#include <QObject>
#include <QSystemTrayIcon>

#include <cstdint>

namespace window::qt {

// The icon with the tip "Spacewarden", registered as the main window's last load
// step and removed as its first close step; each activation comes out as the
// mouse message it stands for (window/tray_code.h), which the main window's
// core acts on.
class TrayIcon final : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(QObject* parent = nullptr);

  // Registers the icon. It docks in the desktop's notification area whenever one
  // is there: at once, when one comes up later however late, and again after the
  // panel that holds it restarts. Without one the program runs without an icon.
  void Register();
  // Takes the icon out of the notification area.
  void Remove();

  // Shows `text` in the icon's message balloon, when it is registered.
  void ShowMessage(const QString& text);

  // Whether the icon is registered (docked, or ready to dock when a tray appears).
  bool IsRegistered() const;

 signals:
  void message(std::int32_t code);

 private:
  void OnActivated(QSystemTrayIcon::ActivationReason reason);

  QSystemTrayIcon* icon_ = nullptr;  // a child of this object, present while registered
};

}  // namespace window::qt
