#pragma once
// The channel between starts of the widget for one settings file, open to this
// account alone. The first start claims it and listens; a later start knocks,
// which asks the first one to bring its window up, and ends. Whatever holds the
// channel's place without being this account's own is neither used nor removed:
// that start runs without the channel and says why.
//
// POSIX: a socket in a folder that belongs to this account and no one else
// ($XDG_RUNTIME_DIR when it is such a folder, else <temporary folder>/spacewarden-<uid>,
// else, when another account or a link holds that place, one in the cache folder),
// decided under a lock file beside it; each end checks the other's uid.
// Windows: a named event in the session's own namespace (Local\) that only this
// account may open; its owner is checked before a knock.
//
// Use, from the window thread, once the settings file is known and before any
// window exists:
//   InstanceClaim claim = ClaimInstanceChannel(settingsPath, onKnock);
//   kHandedOver: end with status 0.
//   kUnguarded:  write claim.whyUnguarded and a line end on stderr, run on.
//   Whatever the outcome, a claim.elsewhere that is not empty goes to stderr too.
//   kFirst:      keep claim.listener as long as the window; on POSIX call
//                AnswerKnocks whenever KnockDescriptor is readable.

#include <functional>
#include <memory>
#include <string>

#include "runtime/text.h"

namespace platform {

class InstanceListener;

struct InstanceClaim {
  enum class Outcome {
    kFirst,       // this start holds the channel: `listener` listens on it
    kHandedOver,  // a widget of this account runs for the file and was asked to come up
    kUnguarded,   // no channel: `whyUnguarded` says why
  };
  Outcome outcome = Outcome::kUnguarded;
  std::unique_ptr<InstanceListener> listener;
  // One line (no line end) for stderr: what stands in the channel's place, or
  // what failed; paths in it are the platform's bytes.
  std::string whyUnguarded;
  // POSIX, any outcome: one line (no line end) for stderr when the channel is
  // not in its usual place, as another account's folder or a link stands there;
  // empty otherwise.
  std::string elsewhere;
};

// Claims the channel of the settings file at `settingsPath` (the same file
// reached through a link is the same channel), or knocks at the widget that
// holds it and waits a few seconds at most for it to come up; a widget too busy
// to answer in time still counts. A socket of this account's own that nobody
// answers (a widget that was killed left it) is removed and taken over.
//
// `onKnock` runs for every later start's knock: on POSIX inside AnswerKnocks, on
// the thread that calls it; on Windows on a thread of the listener's own (post
// from there to the window).
InstanceClaim ClaimInstanceChannel(const rt::Text& settingsPath, std::function<void()> onKnock);

// Holds the channel. When it goes, the channel goes with it; on Windows its
// destructor waits for the knock thread, so never destroy it inside onKnock.
class InstanceListener final {
 public:
  struct State;
  explicit InstanceListener(std::unique_ptr<State> state);
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;

  // POSIX: the descriptor that becomes readable when a knock waits. Windows: -1,
  // knocks come on the listener's own thread.
  int KnockDescriptor() const;

  // POSIX: takes every knock waiting without blocking; calls onKnock for each
  // one from this account and answers it, and closes the others unheard.
  // Windows: does nothing.
  void AnswerKnocks();

 private:
  std::unique_ptr<State> state_;
};

}  // namespace platform
