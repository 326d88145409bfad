// The termination watch: a request reaches the window thread, never runs code of
// the program inside the handler and leaves errno as it was; a request held back
// since the start arrives when the watch comes; when the watch goes, the handlers
// in place before it are back and its socket is closed; a request ignored
// before the watch came stays ignored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <signal.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <iterator>

#include "platform/qt/termination_requests.h"

namespace {

struct Request final {
  const char* name;
  int signal;
};
constexpr std::array<Request, 3> kRequests{{{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}}};

volatile std::sig_atomic_t g_previousHandlerCalls = 0;
void CountCall(int) { g_previousHandlerCalls = g_previousHandlerCalls + 1; }

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
}

// Waits (bounded) for the window thread to have handled `count` requests.
bool Handled(const int& calls, int count) {
  return QTest::qWaitFor([&] { return calls >= count; }, 5000);
}

TEST(TerminationWatch, EachRequestReachesTheWindowThreadOnceAndLeavesErrnoAlone) {
  for (const Request& request : kRequests) {
    SCOPED_TRACE(request.name);
    int calls = 0;
    const platform::qt::TerminationWatch watch([&calls] { ++calls; });
    // Enough requests in a row to fill the socket, so the handler's write fails too.
    for (int i = 0; i < 10000; ++i) {
      errno = EDOM;
      std::raise(request.signal);
      ASSERT_EQ(errno, EDOM);
    }
    EXPECT_EQ(calls, 0);  // nothing but the write ran inside the handler
    ASSERT_TRUE(Handled(calls, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);  // the requests that came together arrive as one
  }
}

TEST(TerminationWatch, RequestHeldBackSinceTheStartArrivesWhenTheWatchComes) {
  platform::qt::HoldTerminationRequests();
  std::raise(SIGTERM);  // held: without the hold this would end the test program
  int calls = 0;
  const platform::qt::TerminationWatch watch([&calls] { ++calls; });
  EXPECT_TRUE(Handled(calls, 1));
}

TEST(TerminationWatch, HandlersInPlaceBeforeAreBackAndTheSocketClosedWhenItGoes) {
  std::array<void (*)(int), kRequests.size()> defaults{};
  for (std::size_t i = 0; i < kRequests.size(); ++i) defaults[i] = std::signal(kRequests[i].signal, CountCall);
  const std::ptrdiff_t descriptors = OpenDescriptors();
  g_previousHandlerCalls = 0;
  {
    int outerCalls = 0;
    const platform::qt::TerminationWatch outer([&outerCalls] { ++outerCalls; });
    {
      int innerCalls = 0;
      const platform::qt::TerminationWatch inner([&innerCalls] { ++innerCalls; });
      EXPECT_EQ(OpenDescriptors(), descriptors + 4);
      std::raise(SIGHUP);
      EXPECT_TRUE(Handled(innerCalls, 1));
    }
    // The inner watch gone, the outer one has the requests again.
    for (const Request& request : kRequests) std::raise(request.signal);
    EXPECT_TRUE(Handled(outerCalls, 1));
    EXPECT_EQ(g_previousHandlerCalls, 0);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
  for (const Request& request : kRequests) std::raise(request.signal);
  EXPECT_EQ(g_previousHandlerCalls, 3);
  for (std::size_t i = 0; i < kRequests.size(); ++i) {
    EXPECT_EQ(std::signal(kRequests[i].signal, defaults[i]), &CountCall) << kRequests[i].name;
  }
}

// As `nohup spacewarden &` starts it: SIGHUP ignored (and SIGINT, by a shell
// without job control). The watch leaves such a request ignored, the others taken.
TEST(TerminationWatch, RequestIgnoredBeforeStaysIgnored) {
  for (const Request& ignored : kRequests) {
    SCOPED_TRACE(ignored.name);
    std::array<void (*)(int), kRequests.size()> before{};
    for (std::size_t i = 0; i < kRequests.size(); ++i) {
      before[i] = std::signal(kRequests[i].signal, kRequests[i].signal == ignored.signal ? SIG_IGN : SIG_DFL);
    }
    {
      int calls = 0;
      const platform::qt::TerminationWatch watch([&calls] { ++calls; });
      std::raise(ignored.signal);  // would end the test program if the watch had reset it
      QCoreApplication::processEvents();
      EXPECT_EQ(calls, 0);
      for (const Request& request : kRequests) {
        struct sigaction now {};
        ::sigaction(request.signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler == SIG_IGN, request.signal == ignored.signal) << request.name;
      }
    }
    for (std::size_t i = 0; i < kRequests.size(); ++i) {
      EXPECT_EQ(std::signal(kRequests[i].signal, before[i]), kRequests[i].signal == ignored.signal ? SIG_IGN : SIG_DFL)
          << kRequests[i].name;
    }
  }
}

}  // namespace
