#pragma once
// The desktop's notifications: on Linux the freedesktop notification service
// on the session bus (org.freedesktop.Notifications), with the actions "open"
// (open the drive), "examine" (its usage view) and "quiet" (stop warning of it). Elsewhere there is no such
// service and every notification is handed back to the caller's fallback.

#include <QObject>
#include <QString>

#include <functional>
#include <map>

namespace platform::qt {

class DesktopNotifications final : public QObject {
  Q_OBJECT

 public:
  explicit DesktopNotifications(QObject* parent = nullptr) : QObject(parent) {}

  // What a chosen action does, with the action's key and the notification's tag.
  using ActionHandler = std::function<void(const QString& action, const QString& tag)>;
  void OnAction(ActionHandler handler) { onAction_ = std::move(handler); }

  // Sends the notification without waiting for the service; when the service is
  // not there or refuses it, `fallback` is called instead, later.
  void Send(const QString& body, const QString& tag, std::function<void()> fallback);

 private slots:
  void ActionInvoked(uint id, const QString& action);
  void Closed(uint id, uint reason);

 private:
  ActionHandler onAction_;
  // The tags of the notifications the service holds, by its numbers.
  std::map<uint, QString> tags_;
  bool listening_ = false;
};

}  // namespace platform::qt
