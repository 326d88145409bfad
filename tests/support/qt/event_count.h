#pragma once
// Counts the events of one kind that reach an object (closes, paints, ...).

#include <QEvent>
#include <QObject>

namespace test {

class EventCount final : public QObject {
 public:
  EventCount(QObject& watched, QEvent::Type type) : type_(type) { watched.installEventFilter(this); }

  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  const QEvent::Type type_;
};

}  // namespace test
