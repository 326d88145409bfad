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

void DesktopNotifications::Send(const QString& body, const QString& tag, std::function<void()> fallback) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    fallback();
    return;
  }
  if (!listening_) {
    listening_ = true;
    bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                SLOT(ActionInvoked(uint, QString)));
    bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(Closed(uint, uint)));
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  const QStringList actions{QStringLiteral("open"), QStringLiteral("開く"), QStringLiteral("examine"),
                            QStringLiteral("調べる"), QStringLiteral("quiet"),
                            QStringLiteral("このドライブは警告しない")};
  call << QStringLiteral("Spacewarden") << uint{0} << QStringLiteral("drive-harddisk") << QStringLiteral("Spacewarden")
       << QString::fromStdU16String(platform::EscapedForMarkup(body.toStdU16String())) << actions << QVariantMap{}
       << -1;
  // Asked without waiting: the window thread never hangs on the bus.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, tag, fallback = std::move(fallback)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> reply = *finished;
            finished->deleteLater();
            if (reply.isError()) {
              fallback();
              return;
            }
            tags_[reply.value()] = tag;
          });
}

}  // namespace platform::qt
