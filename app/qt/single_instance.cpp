#include "app/qt/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <chrono>

namespace {

// How long a start waits for another one that is deciding at the same moment,
// and for the running widget to answer; a widget too busy to answer in time
// still owns its settings file.
constexpr std::chrono::milliseconds kPatience{3000};

}  // namespace

QString SingleInstance::SocketName(const QString& settingsPath) {
  // The same file reached through another path (a link to the program folder)
  // is the same widget.
  const QString canonical = QFileInfo(settingsPath).canonicalFilePath();
  const QByteArray key = (canonical.isEmpty() ? settingsPath : canonical).toUtf8();
  const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QStringLiteral("/spacewarden-") + QString::fromLatin1(digest);
}

SingleInstance::SingleInstance(const QString& settingsPath, QObject* parent) : QObject(parent) {
  const QString name = SocketName(settingsPath);
  // Two starts at the same moment decide one after the other, so they cannot both
  // take the name. A lock left by a killed start is stale and taken over; one
  // that is not released in time is passed by, as without a lock.
  QLockFile deciding(name + QStringLiteral(".lock"));
  deciding.tryLock(static_cast<int>(kPatience.count()));
  // The running widget answers once it has brought its window up.
  if (platform::KnockAtRunningInstance(name, kPatience)) {
    handedOver_ = true;
    return;
  }
  // Without the name (a runtime folder that cannot hold it) the widget runs unguarded.
  listener_ = std::make_unique<platform::InstanceListener>(name, [this] { emit bringUpRequested(); });
}
