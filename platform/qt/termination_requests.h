#pragma once
// Requests from outside to end the program (SIGTERM, SIGINT, SIGHUP on POSIX),
// delivered on the window thread so that the main window can close in order.

#include <functional>
#include <memory>

namespace platform::qt {

// Holds the requests back from this call until a TerminationWatch takes them,
// so that one made during start-up waits for the watch instead of ending the
// process at once (but not while start-up waits: platform/start_wait.h). Call first thing in main, before any thread
// starts. Nothing in the program runs earlier: a request made while the system still loads the program's libraries ends
// it, before it has read or written anything.
void HoldTerminationRequests();

// While it lives, every request calls `onRequest` on the window thread, at the
// next turn of its event loop; requests that arrive together may be delivered as
// one call. A request ignored when the watch comes (started by nohup, say) is
// left ignored. The signal handler only writes a byte to a socket, so no toolkit
// code runs inside it. Creating the watch releases the requests held back; when it
// goes, the handlers in place before it are back and its socket is closed. Create
// it on the window thread, after the application object.
class TerminationWatch final {
 public:
  explicit TerminationWatch(std::function<void()> onRequest);
  ~TerminationWatch();
  TerminationWatch(const TerminationWatch&) = delete;
  TerminationWatch& operator=(const TerminationWatch&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace platform::qt
