#pragma once
// Looks at a modal dialog as a user would see it: the dialog comes up, the test
// looks at it, then it is cancelled.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QTimer>

namespace test {

// Runs `open`, which brings up a modal dialog of type Dialog; `look` sees the
// dialog as it first shows, then it is cancelled.
template <typename Dialog>
void LookAtModal(const std::function<void()>& open, const std::function<void(Dialog&)>& look) {
  bool looked = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || looked) return;
    looked = true;
    look(*dialog);
    dialog->reject();
  });
  user.start(5);
  open();
  EXPECT_TRUE(looked);
}

}  // namespace test
