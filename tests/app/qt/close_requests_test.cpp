// The system's requests to end the program close the main window in order: the
// close sequence saves the settings and runs once however many requests follow,
// the interrupted code's errno is left as it was, and once the watch has gone the
// requests act as before it.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <optional>
#include <ostream>

#include "app/qt/close_requests.h"
#include "tests/support/qt/event_count.h"
#include "tests/support/qt/loaded_panel.h"

namespace {

void RaiseKeepingErrno(int signal) {
  errno = EDOM;
  std::raise(signal);
  EXPECT_EQ(errno, EDOM) << "the handler changed errno";
}

// The end of the desktop session as the session manager reports it, with the
// application's own session manager object.
void EndSession() {
  QSessionManager* manager = qGuiApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  emit qGuiApp->commitDataRequest(*manager);
}

struct EndRequest final {
  const char* name;
  void (*make)();
};
void PrintTo(const EndRequest& request, std::ostream* out) { *out << request.name; }
const EndRequest kRequests[] = {
    {"SIGTERM", [] { RaiseKeepingErrno(SIGTERM); }},
    {"SIGINT", [] { RaiseKeepingErrno(SIGINT); }},
    {"SIGHUP", [] { RaiseKeepingErrno(SIGHUP); }},
    {"SessionEnd", EndSession},
};

class CloseOnRequest : public test::LoadedPanel, public ::testing::WithParamInterface<EndRequest> {
 protected:
  bool CloseArrives(const test::EventCount& count, int before) {
    return QTest::qWaitFor([&] { return count.count > before; }, 5000);
  }
};

TEST_P(CloseOnRequest, RunsTheCloseSequenceOnceAndHandsTheRequestsBackAfterwards) {
  panel::qt::frmMain& form = Load();
  const test::EventCount count(form, QEvent::Close);
  std::optional<app::qt::CloseRequests> closeRequests(std::in_place, form);
  form.Move(1500, 750);

  GetParam().make();
  ASSERT_TRUE(CloseArrives(count, 0));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Stored("Left"), "1500");
  EXPECT_EQ(Stored("Top"), "750");

  // Every later request reaches the window (shown again, so that a close reaches
  // it), and the close sequence does not run again: the new position is not saved.
  form.Move(3000, 1500);
  for (const EndRequest& later : kRequests) {
    SCOPED_TRACE(later.name);
    form.show();
    const int before = count.count;
    later.make();
    ASSERT_TRUE(CloseArrives(count, before));
  }
  EXPECT_EQ(Stored("Left"), "1500");

  closeRequests.reset();
  form.show();
  const int before = count.count;
  EndSession();
  EXPECT_EQ(count.count, before);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL) << signal;
}

INSTANTIATE_TEST_SUITE_P(EachRequest, CloseOnRequest, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<EndRequest>& request) { return request.param.name; });

}  // namespace
