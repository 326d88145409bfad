#pragma once
// A wait of start-up that a termination request may cut short. From the first
// line of main until the close sequence takes them, the Linux program holds
// SIGTERM, SIGINT and SIGHUP back, so that one made while the window loads
// closes it in order and its settings are saved. But while start-up waits (a
// message box before the window, the single-instance lock or knock of another
// start) nothing is there to save yet, and a logout or a service manager must
// not wait on it: a request made then, or held back since before, ends the
// process at once, by the request's own default action (a request the program
// was started with ignored stays ignored).

namespace platform {

// While it lives, the calling thread takes the requests it holds back; nothing
// changes on a thread that takes them already (once the close sequence has
// them). Windows: does nothing (a request to end reaches the windows).
class StartWait final {
 public:
  StartWait();
  ~StartWait();
  StartWait(const StartWait&) = delete;
  StartWait& operator=(const StartWait&) = delete;

 private:
  bool released_ = false;
};

}  // namespace platform
