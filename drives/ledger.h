#pragma once
// The drives with their latest figures and the calls out for them, shared by the
// drive readers, which ask the system, and the window thread, which takes the
// figures without waiting for any call. Each call is noted with the time it was
// asked; a drive whose call is out for the deadline or longer counts as unreadable
// until the call returns, and no second call is made for it meanwhile. The reader
// that made such a call is replaced: it ends when its call returns, and a fresh
// reader goes on with the other drives.
//
// The readers' rounds are the panel's clock: the window thread is ticked only
// when there is something to take – figures that changed, drives listed or gone,
// a call past its deadline (an alarm set while a round's calls are out tells of
// it, as the reader is stuck in it) – and once a minute when nothing changed. An
// idle program so wakes once a second, in the reader.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "drives/drives.h"
#include "platform/alarm.h"
#include "platform/drives_system.h"

namespace drives {

// Time as the readers' deadlines and pace see it; tests move it by hand.
class ReaderClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~ReaderClock() = default;
  virtual TimePoint Now() const = 0;
  // Waits on `wake` (whose mutex `lock` holds) until it is notified or `deadline`
  // has come; may return earlier, so callers check their condition again.
  virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                         TimePoint deadline) const = 0;
  // An alarm on this clock that runs `ring` on another thread; null when the
  // system gives none (a call past its deadline is then seen at the next take).
  virtual std::unique_ptr<platform::Alarm> MakeAlarm(std::function<void()> ring) const = 0;
};

// The machine's steady clock.
std::shared_ptr<const ReaderClock> SteadyReaderClock();

// How long a drive has to answer after being asked, and how often it is asked.
inline constexpr std::chrono::milliseconds kFigureDeadline{500};
inline constexpr std::chrono::milliseconds kReadInterval{1000};
// Rounds after a tick by which the window thread is ticked again all the same.
inline constexpr int kQuietRounds = 60;

class DriveLedger final {
 public:
  // Readers are told apart by generation; only the reader of the current one is
  // in charge, and a reader that is no longer in charge ends.
  using Generation = std::uint64_t;

  explicit DriveLedger(std::shared_ptr<const ReaderClock> clock);
  DriveLedger(const DriveLedger&) = delete;
  DriveLedger& operator=(const DriveLedger&) = delete;

  Generation Current() const;

  // One round of the reader of `generation` on the calling thread: lists the
  // drives again when they may have changed, then asks every drive that has no
  // call out for its figures, one after the other. False when the reader was
  // replaced or stopped meanwhile: it must end.
  bool ReadRound(platform::DriveCalls& calls, Generation generation);

  // Waits until the next round is due, one interval after the last began; false
  // when the reader must end instead.
  bool WaitForNextRound(Generation generation);

  // Copies the latest figures into `drives`, reusing its storage: a refresh
  // without change allocates nothing. True when the reader in charge is stuck
  // past the deadline: it has just been replaced, and the caller starts a reader
  // of the new generation.
  bool TakeLatest(std::vector<Drive>& drives);

  // Waits until a first round is complete, or until the reader in charge is stuck
  // past the deadline (false: it has been replaced, as by TakeLatest).
  bool WaitForFirstRound();

  // From now on `tick` is called, on a reader's or the alarm's thread, when the
  // window thread has something to take; once until the next TakeLatest. An
  // empty one stops the ticks: none is under way or comes once this returns.
  void SetTicker(std::function<void()> tick);

  // Every reader ends after its current call; nothing waits for them.
  void Stop();

  // After Stop: waits, for at most `bound` of real time, until every reader
  // that is not inside a system call has ended. A process that ends with a
  // reader thread still running has it killed (Wine gives such threads one
  // second, then kills the whole process, which then ends by a signal); one
  // stuck in a call to a drive that hangs is left to it.
  void WaitForIdleReadersToEnd(std::chrono::milliseconds bound);

  // Counts a reader thread from its start to its end, and holds the ledger for
  // it meanwhile.
  class ReaderPresence final {
   public:
    explicit ReaderPresence(std::shared_ptr<DriveLedger> ledger);
    ~ReaderPresence();
    ReaderPresence(const ReaderPresence&) = delete;
    ReaderPresence& operator=(const ReaderPresence&) = delete;
    DriveLedger& Ledger() const { return *ledger_; }

   private:
    const std::shared_ptr<DriveLedger> ledger_;
  };

 private:
  // One drive: its name (the same object for as long as the drive is listed, so
  // a late answer finds its drive), its latest figures and the call out for it.
  struct Entry {
    std::shared_ptr<const platform::DriveName> name;
    bool readable = false;
    platform::DriveFigures figures;
    std::optional<ReaderClock::TimePoint> askedAt;
    Generation askedBy = 0;
  };

  bool InCharge(Generation generation) const { return !stopped_ && generation == current_; }
  bool Overdue(const Entry& entry, ReaderClock::TimePoint now) const;
  // Replaces the reader in charge when its call is overdue; true when it did.
  bool ReplaceStuckReader(ReaderClock::TimePoint now);
  void Adopt(const std::vector<platform::DriveName>& names);
  void Settle(const platform::DriveName* name, bool readable, const platform::DriveFigures& figures);
  // The end of a round of the reader in charge: a tick when something changed
  // or when the rounds have been quiet long enough.
  void EndRound();
  // The alarm of a call out: a tick when the reader in charge is stuck past the deadline.
  void Ring();
  void Tick();
  // A call to the system begins or ends, on a reader's thread, under the lock.
  void CallBegins();
  void CallEnds();

  const std::shared_ptr<const ReaderClock> clock_;
  mutable std::mutex mutex_;
  std::condition_variable pace_;  // the reader in charge waits here between rounds
  std::condition_variable firstRound_;
  std::vector<Entry> entries_;
  // The drives as last listed; written by the reader in charge outside the lock.
  std::vector<platform::DriveName> listing_;
  Generation current_ = 1;
  ReaderClock::TimePoint roundStart_{};
  bool roundDone_ = false;
  bool stopped_ = false;
  int readers_ = 0;        // reader threads running
  int readersInCall_ = 0;  // of them, inside a call to the system
  std::condition_variable readersChanged_;
  std::function<void()> ticker_;
  bool changed_ = false;      // since the last take
  bool tickPending_ = false;  // a tick not yet followed by a take
  int quietRounds_ = 0;       // rounds since the last tick
  // Last, so that it ends first: a ring under way still finds the ledger whole.
  const std::unique_ptr<platform::Alarm> alarm_;
};

}  // namespace drives
