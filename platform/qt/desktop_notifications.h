#pragma once
// The desktop's notifications: on Linux the freedesktop notification service
// on the session bus (org.freedesktop.Notifications), with the actions "open"
// (open the drive), "examine" (its usage view), "snooze" (no notifications of
// it until tomorrow), "quiet" (stop warning of it) and, when offered,
// "empty-trash" (empty the drive's trash), and "default" (a click on the
// notification itself) when it is clickable. A notification replaces
// the one the service still holds for the same tag, so each drive has one. An
// urgent one asks the service to keep it until the user dismisses it. Elsewhere there is no such
// service and every notification is handed back to the caller's fallback.

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>

namespace platform::qt {

class DesktopNotifications final : public QObject {
  Q_OBJECT

 public:
  explicit DesktopNotifications(QObject* parent = nullptr) : QObject(parent) {}

  // What a chosen action does, with the action's key and the notification's tag.
  using ActionHandler = std::function<void(const QString& action, const QString& tag)>;
  void OnAction(ActionHandler handler) { onAction_ = std::move(handler); }

  enum class Urgency : unsigned char { Normal = 1, Critical = 2 };

  struct Notification {
    QString body;
    QString tag;
    Urgency urgency = Urgency::Normal;
    // It offers "empty-trash" (ごみ箱を空にする) as well.
    bool emptyTrash = false;
    // A click on it is the action "default".
    bool clickable = false;
  };

  // Sends the notification without waiting for the service; when the service is
  // not there or refuses it, `fallback` is called instead, later. The body is
  // sent escaped for markup. One sent while the service has not yet numbered
  // the tag's last one waits for that number, so that it replaces it.
  void Send(const Notification& notification, std::function<void()> fallback);
  // Replaces the tag's notification while the service holds it; one the user
  // closed is not sent again.
  void Update(const Notification& notification);

 private slots:
  void ActionInvoked(uint id, const QString& action);
  void Closed(uint id, uint reason);

 private:
  void Notify(const Notification& notification, uint replaces, std::function<void()> fallback);

  // A notification waiting for the tag's number; without a fallback it is an update.
  struct Waiting {
    Notification notification;
    std::function<void()> fallback;
  };

  ActionHandler onAction_;
  // The tags of the notifications the service holds, by its numbers, and the
  // other way round.
  std::map<uint, QString> tags_;
  std::map<QString, uint> ids_;
  // The tags whose notification the service has not answered yet, and the
  // latest one waiting for each.
  std::set<QString> asking_;
  std::map<QString, Waiting> waiting_;
  bool listening_ = false;
};

}  // namespace platform::qt
