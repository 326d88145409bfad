#pragma once
// Requests from outside to end the program (SIGTERM, SIGINT, SIGHUP on POSIX),
// delivered on the window thread so that the main window can close in order.

#include <functional>
#include <memory>

namespace platform {

// Holds the requests back from the start of the process until a
// TerminationWatch takes them, so that one made during start-up waits for the
// watch instead of ending the process at once. Call first thing in main, before
// any thread starts.
void HoldTerminationRequests();

// While it lives, every request calls `onRequest` on the window thread, at the
// next turn of its event loop; requests that arrive together may be delivered as
// one call. The signal handler only writes a byte to a socket, so no toolkit code
// runs inside it. Creating the watch releases the requests held back; when it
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

}  // namespace platform
