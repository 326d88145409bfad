#pragma once
// A wait of start-up that a termination request may cut short. From the first
// line of main until the close sequence takes them, the Linux program holds
// SIGTERM, SIGINT and SIGHUP back, so that one made while the window loads
// closes it in order and its settings are saved. But while start-up waits (a
// message box before the window, the single-instance lock or knock of another
// start, a settings file that takes long to read) nothing is there to save yet,
// and a logout or a service manager must not wait on it: a request made then,
// or held back since before, ends the process at once, by the request's own
// default action (a request the program was started with ignored stays ignored).

#include <chrono>
#include <memory>

namespace platform {

class Alarm;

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

// A step of start-up that should take no time (reading the settings file) but
// may hang or take long (a file that is no file, a huge one, a slow drive).
// While it lives, a request ends the process at once once the step has lasted
// kLongStartStep; one made before then is still held back for the close
// sequence if the step ends in time. Windows: does nothing.
inline constexpr std::chrono::milliseconds kLongStartStep{250};

class LongStartStep final {
 public:
  LongStartStep();
  ~LongStartStep();
  LongStartStep(const LongStartStep&) = delete;
  LongStartStep& operator=(const LongStartStep&) = delete;

  struct Watch;

 private:
  std::shared_ptr<Watch> watch_;
  std::unique_ptr<Alarm> alarm_;
};

}  // namespace platform
