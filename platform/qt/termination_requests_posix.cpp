#include "platform/qt/termination_requests.h"

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/file_descriptor_posix.h"

namespace platform::qt {
namespace {

constexpr std::array kRequests{SIGTERM, SIGINT, SIGHUP};

// The handler runs on whichever thread does not block the requests, possibly
// while the window thread installs or removes a watch, so the write end it uses
// and the count of handlers inside it are lock-free atomics: a watch that goes
// waits until no handler can still write to its socket.
std::atomic<int> g_wakeWriteEnd{-1};
std::atomic<int> g_handlersRunning{0};
static_assert(std::atomic<int>::is_always_lock_free);

void WakeWindowThread(int) {
  // The interrupted code may be about to read errno; a full socket must not change it.
  const int savedErrno = errno;
  g_handlersRunning.fetch_add(1);
  const int writeEnd = g_wakeWriteEnd.load();
  if (writeEnd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
  }
  g_handlersRunning.fetch_sub(1);
  errno = savedErrno;
}

void SetRequestsBlocked(bool blocked) {
  sigset_t requests;
  sigemptyset(&requests);
  for (int request : kRequests) sigaddset(&requests, request);
  ::pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &requests, nullptr);
}

}  // namespace

// Threads started while the requests are held keep them blocked, so a request
// always reaches the window thread's handler.
void HoldTerminationRequests() { SetRequestsBlocked(true); }

struct TerminationWatch::Installed final {
  FileDescriptor readEnd;
  FileDescriptor writeEnd;
  int writeEndBefore = -1;
  std::array<struct sigaction, kRequests.size()> handlersBefore{};
  // Declared last, so it stops watching before the ends are closed.
  std::unique_ptr<QSocketNotifier> notifier;
};

TerminationWatch::TerminationWatch(std::function<void()> onRequest) {
  std::array<int, 2> ends{-1, -1};
  // Without a socket the requests keep their handlers; they are released all the same.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) == 0) {
    installed_ = std::make_unique<Installed>();
    Installed& watch = *installed_;
    watch.readEnd.Reset(ends[0]);
    watch.writeEnd.Reset(ends[1]);
    watch.notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
    QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, watch.notifier.get(),
                     [readEnd = ends[0], onRequest = std::move(onRequest)] {
                       char bytes[64];
                       while (::read(readEnd, bytes, sizeof bytes) > 0) {
                       }
                       onRequest();
                     });
    watch.writeEndBefore = g_wakeWriteEnd.exchange(ends[1]);

    struct sigaction action {};
    action.sa_handler = WakeWindowThread;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kRequests.size(); ++i) {
      // A request the starting program ignored stays ignored (nohup, a background
      // job of a shell), as the ones who started it asked.
      ::sigaction(kRequests[i], nullptr, &watch.handlersBefore[i]);
      if (watch.handlersBefore[i].sa_handler != SIG_IGN) ::sigaction(kRequests[i], &action, nullptr);
    }
  }
  SetRequestsBlocked(false);
}

TerminationWatch::~TerminationWatch() {
  if (!installed_) return;
  for (std::size_t i = 0; i < kRequests.size(); ++i) ::sigaction(kRequests[i], &installed_->handlersBefore[i], nullptr);
  g_wakeWriteEnd.store(installed_->writeEndBefore);
  while (g_handlersRunning.load() != 0) std::this_thread::yield();
}

}  // namespace platform::qt
