/*
 * Sends notifications over the session bus with at most one unanswered request per tag. Send and
 * Update either park a notification in waiting_ while the tag is in asking_, or pass it to Notify
 * with the number to replace. The reply handler records the service's number, frees the tag and
 * sends what was parked, so that one replaces its predecessor.
 */
#include "platform/qt/desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/notification_markup.h"

namespace platform::qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

void DesktopNotifications::Send(const Notification& notification, std::function<void()> fallback) {
  if (asking_.count(notification.tag) != 0) {
    // Only the newest is kept: an earlier one parked for the tag is dropped together with its
    // fallback.
    waiting_.insert_or_assign(notification.tag, Waiting{notification, std::move(fallback)});
    return;
  }
  // The notice the service holds for the tag is replaced in place; 0 asks for a new one.
  const auto held = ids_.find(notification.tag);
  Notify(notification, held != ids_.end() ? held->second : 0, std::move(fallback));
}

void DesktopNotifications::Update(const Notification& notification) {
  // One waiting already goes as it was to go, with the new text.
  if (const auto waiting = waiting_.find(notification.tag); waiting != waiting_.end()) {
    waiting->second.notification = notification;
    return;
  }
  if (asking_.count(notification.tag) != 0) {
    // The null fallback marks this as an update, so the reply handler hands it to Update, which
    // sends nothing if the tag got no number.
    waiting_.emplace(notification.tag, Waiting{notification, nullptr});
    return;
  }
  const auto held = ids_.find(notification.tag);
  // Notify calls its fallback unconditionally on failure, so an update passes one that does
  // nothing.
  if (held != ids_.end()) Notify(notification, held->second, [] {});
}

void DesktopNotifications::Notify(const Notification& notification, uint replaces, std::function<void()> fallback) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    fallback();
    return;
  }
  // Connected once per object, since a second connection would deliver each signal twice, and
  // before the first request, so its signals are not missed.
  if (!listening_) {
    listening_ = true;
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(ActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(Closed(uint, uint)));
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  QStringList actions;
  // The list alternates key and label; the key is what ActionInvoked gets back.
  if (notification.clickable) actions << QStringLiteral("default") << QStringLiteral("空き容量の推移");
  actions << QStringLiteral("examine") << QStringLiteral("調べる") << QStringLiteral("open") << QStringLiteral("開く")
          << QStringLiteral("snooze") << QStringLiteral("明日まで通知しない") << QStringLiteral("quiet")
          << QStringLiteral("このドライブは警告しない");
  if (notification.emptyTrash) actions << QStringLiteral("empty-trash") << QStringLiteral("ごみ箱を空にする");
  // The uchar makes this a D-Bus byte, the type the service expects for urgency; an int would
  // travel as another type.
  const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(notification.urgency))}};
  // A critical one never expires; the others as the service likes.
  const int expires = notification.urgency == Urgency::Critical ? 0 : -1;
  call << QStringLiteral("Spacewarden") << replaces << QStringLiteral("drive-harddisk") << QStringLiteral("Spacewarden")
       << QString::fromStdU16String(platform::EscapedForMarkup(notification.body.toStdU16String())) << actions << hints
       << expires;
  // Asked without waiting: the window thread never hangs on the bus.
  asking_.insert(notification.tag);
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, tag = notification.tag, fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            finished->deleteLater();
            // Must come before the resend below, or Send would park the notification again with no
            // reply left to release it.
            asking_.erase(tag);
            if (reply.isError()) {
              fallback();
            } else {
              tags_[reply.value()] = tag;
              ids_[tag] = reply.value();
            }
            // Taken out of the map first, because Update would otherwise find it still waiting and
            // return. If the reply was 7, the resend finds 7 in ids_ and replaces that
            // notification.
            auto waiting = waiting_.extract(tag);
            if (waiting.empty()) return;
            Waiting next = std::move(waiting.mapped());
            if (next.fallback) {
              Send(next.notification, std::move(next.fallback));
            } else {
              Update(next.notification);
            }
          });
}

}  // namespace platform::qt
