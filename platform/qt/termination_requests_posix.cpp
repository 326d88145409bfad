#include "platform/qt/termination_requests.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

int g_wakeWriteEnd = -1;

void WakeWindowThread(int) {
  // The interrupted code may be about to read errno; a full pipe must not change it.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(g_wakeWriteEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

void WatchTerminationRequests(QObject& owner, std::function<void()> onRequest) {
  std::array<int, 2> ends{-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) return;
  g_wakeWriteEnd = ends[1];
  const int readEnd = ends[0];

  auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [readEnd, onRequest = std::move(onRequest)] {
    char bytes[16];
    while (::read(readEnd, bytes, sizeof bytes) > 0) {
    }
    onRequest();
  });

  struct sigaction action {};
  action.sa_handler = WakeWindowThread;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace platform
