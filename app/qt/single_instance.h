#pragma once
// One widget per account and settings file. The first start for a settings file
// listens on a local socket named after it, in the account's own runtime folder;
// a later start connects, which asks the first one to bring its window up, and
// then ends. Decide after the settings file is known and before any window exists.

#include <QObject>
#include <QString>

#include <memory>

#include "platform/qt/instance_channel.h"

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  // Decides at once: connects to a widget already running for `settingsPath`, or
  // takes the name. A socket that nobody answers (a widget that was killed left
  // it) is removed and taken over.
  explicit SingleInstance(const QString& settingsPath, QObject* parent = nullptr);

  // True when another widget runs for this settings file and has been asked to
  // bring its window up; this start then ends.
  bool HandedOver() const { return handedOver_; }

  // The local socket's name for a settings file.
  static QString SocketName(const QString& settingsPath);

 signals:
  // A later start for the same settings file asks for the window.
  void bringUpRequested();

 private:
  std::unique_ptr<platform::InstanceListener> listener_;
  bool handedOver_ = false;
};
