#pragma once
// The program's notification-area icon.

#include <chrono>

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

// The icon with the tip "Spacewarden", registered as the main window's last load
// step and removed as its first close step; it turns a left press into
// showWindowRequested and a right press into menuRequested.
class TrayIcon final : public QObject {
  Q_OBJECT

 public:
  // How long to keep looking for a notification area that is not up yet (a panel
  // that starts after the program at logon): every `interval`, `attempts` times.
  struct Patience final {
    std::chrono::milliseconds interval{1000};
    int attempts = 120;
  };

  explicit TrayIcon(QObject* parent = nullptr);
  TrayIcon(Patience patience, QObject* parent);

  // Shows the icon, at once when the desktop has a notification area, else as
  // soon as one comes up within the patience; without one the program simply
  // runs without an icon.
  void Register();
  // Takes the icon out of the notification area and stops looking for one.
  void Remove();

  bool IsShown() const;
  bool IsWaitingForTray() const { return retry_.isActive(); }

 signals:
  void showWindowRequested();
  void menuRequested();

 private:
  void ShowWhenTrayIsUp();
  void OnActivated(QSystemTrayIcon::ActivationReason reason);

  Patience patience_;
  int attemptsLeft_ = 0;
  QTimer retry_;
  QSystemTrayIcon* icon_ = nullptr;  // a child of this object, present while registered
};
