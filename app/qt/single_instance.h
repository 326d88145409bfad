#pragma once
// One widget per account and settings file. The first start for a settings file
// holds the file's channel (platform/instance_channel.h); a later start knocks
// there, which asks the first one to bring its window up, and then ends. Where
// something that is not this account's own holds the channel's place, the widget
// says so on stderr and runs without the channel. Decide after the settings file
// is known and before any window exists.

#include <QObject>
#include <QString>

#include <memory>

#include "platform/instance_channel.h"
#include "platform/qt/knock_notifier.h"

namespace app::qt {

class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  // Decides at once: knocks at a widget already running for `settingsPath`, or
  // takes the channel. A socket that nobody answers (a widget that was killed
  // left it) is taken over.
  explicit SingleInstance(const QString& settingsPath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when another widget runs for this settings file and has been asked to
  // bring its window up; this start then ends.
  bool HandedOver() const { return handedOver_; }

 signals:
  // A later start for the same settings file asks for the window.
  void bringUpRequested();

 private:
  std::unique_ptr<platform::InstanceListener> listener_;
  // Declared after the listener, so it stops watching before the listener goes.
  std::unique_ptr<platform::qt::KnockNotifier> knocks_;
  bool handedOver_ = false;
};

}  // namespace app::qt
