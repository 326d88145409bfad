#include "drives/ledger.h"

#include <algorithm>
#include <utility>

namespace drives {
namespace {

class SteadyClock final : public ReaderClock {
 public:
  TimePoint Now() const override { return std::chrono::steady_clock::now(); }
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, TimePoint deadline) const override {
    wake.wait_until(lock, deadline);
  }
  std::unique_ptr<platform::Alarm> MakeAlarm(std::function<void()> ring) const override {
    return platform::MakeSystemAlarm(std::move(ring));
  }
};

}  // namespace

std::shared_ptr<const ReaderClock> SteadyReaderClock() { return std::make_shared<SteadyClock>(); }

DriveLedger::DriveLedger(std::shared_ptr<const ReaderClock> clock)
    : clock_(std::move(clock)), alarm_(clock_->MakeAlarm([this] { Ring(); })) {}

DriveLedger::Generation DriveLedger::Current() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}

bool DriveLedger::ReadRound(platform::DriveCalls& calls, Generation generation) {
  std::unique_lock<std::mutex> lock(mutex_);
  CallBegins();
  lock.unlock();
  const bool relisted = calls.ListDrives(listing_);
  lock.lock();
  CallEnds();
  if (!InCharge(generation)) return false;
  roundStart_ = clock_->Now();
  if (relisted) Adopt(listing_);
  // The alarm is set once a round, for the first call's deadline: a later call
  // still out when it rings has it set again for its own (Ring), and a round
  // asks the system for no more than it must.
  bool armed = false;
  // Only the reader in charge changes the list, so the entries stay in place
  // while it waits for a call.
  for (Entry& entry : entries_) {
    if (entry.askedAt) continue;  // a replaced reader's call for it is still out
    entry.askedAt = clock_->Now();
    entry.askedBy = generation;
    if (alarm_ && !armed) {
      alarm_->Set(*entry.askedAt + kFigureDeadline);
      armed = true;
    }
    const std::shared_ptr<const platform::DriveName> name = entry.name;
    CallBegins();
    lock.unlock();
    platform::DriveFigures figures;
    const bool readable = calls.ReadFigures(*name, figures);
    lock.lock();
    CallEnds();
    Settle(name.get(), readable, figures);
    if (!InCharge(generation)) return false;
  }
  if (armed) alarm_->Cancel();
  if (!roundDone_) {
    roundDone_ = true;
    firstRound_.notify_all();
  }
  EndRound();
  return true;
}

bool DriveLedger::WaitForNextRound(Generation generation) {
  std::unique_lock<std::mutex> lock(mutex_);
  const ReaderClock::TimePoint due = roundStart_ + kReadInterval;
  while (InCharge(generation) && clock_->Now() < due) clock_->WaitUntil(lock, pace_, due);
  return InCharge(generation);
}

bool DriveLedger::TakeLatest(std::vector<Drive>& drives) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const ReaderClock::TimePoint now = clock_->Now();
  drives.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    Drive& drive = drives[i];
    drive.letter = entry.name->letter;
    drive.readable = entry.readable && !Overdue(entry, now);
    drive.freeBytes = entry.figures.freeBytes;
    drive.totalBytes = entry.figures.totalBytes;
  }
  changed_ = false;
  tickPending_ = false;
  return ReplaceStuckReader(now);
}

bool DriveLedger::WaitForFirstRound() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!roundDone_ && !stopped_) {
    const ReaderClock::TimePoint now = clock_->Now();
    if (ReplaceStuckReader(now)) return false;
    // Until the deadline of the reader's call out, or one deadline on when it is
    // between calls; the end of the round wakes the wait earlier.
    ReaderClock::TimePoint until = now + kFigureDeadline;
    for (const Entry& entry : entries_) {
      if (entry.askedAt && entry.askedBy == current_) until = *entry.askedAt + kFigureDeadline;
    }
    clock_->WaitUntil(lock, firstRound_, until);
  }
  return true;
}

void DriveLedger::SetTicker(std::function<void()> tick) {
  const std::lock_guard<std::mutex> lock(mutex_);
  ticker_ = std::move(tick);
  tickPending_ = false;
}

void DriveLedger::Stop() {
  const std::lock_guard<std::mutex> lock(mutex_);
  stopped_ = true;
  pace_.notify_all();
  firstRound_.notify_all();
}

void DriveLedger::WaitForIdleReadersToEnd(std::chrono::milliseconds bound) {
  std::unique_lock<std::mutex> lock(mutex_);
  readersChanged_.wait_for(lock, bound, [this] { return readers_ == readersInCall_; });
}

void DriveLedger::CallBegins() {
  ++readersInCall_;
  readersChanged_.notify_all();
}

void DriveLedger::CallEnds() { --readersInCall_; }

DriveLedger::ReaderPresence::ReaderPresence(std::shared_ptr<DriveLedger> ledger) : ledger_(std::move(ledger)) {
  const std::lock_guard<std::mutex> lock(ledger_->mutex_);
  ++ledger_->readers_;
}

DriveLedger::ReaderPresence::~ReaderPresence() {
  const std::lock_guard<std::mutex> lock(ledger_->mutex_);
  --ledger_->readers_;
  ledger_->readersChanged_.notify_all();
}

bool DriveLedger::Overdue(const Entry& entry, ReaderClock::TimePoint now) const {
  return entry.askedAt && now - *entry.askedAt >= kFigureDeadline;
}

bool DriveLedger::ReplaceStuckReader(ReaderClock::TimePoint now) {
  const bool stuck = std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.askedBy == current_ && Overdue(entry, now); });
  if (stuck) ++current_;
  return stuck;
}

// A drive still listed keeps its entry, with its figures and any call out for it.
void DriveLedger::Adopt(const std::vector<platform::DriveName>& names) {
  const auto listed = [](const platform::DriveName& name, const Entry& entry) {
    return entry.name->path == name.path && entry.name->letter == name.letter;
  };
  if (!std::equal(names.begin(), names.end(), entries_.begin(), entries_.end(), listed)) changed_ = true;
  std::vector<Entry> adopted;
  adopted.reserve(names.size());
  for (const platform::DriveName& name : names) {
    const auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
      return entry.name != nullptr && entry.name->path == name.path && entry.name->letter == name.letter;
    });
    if (kept != entries_.end()) {
      adopted.push_back(std::move(*kept));
    } else {
      adopted.emplace_back().name = std::make_shared<const platform::DriveName>(name);
    }
  }
  entries_ = std::move(adopted);
}

// A late answer for a drive no longer listed finds no entry and is dropped.
void DriveLedger::Settle(const platform::DriveName* name, bool readable, const platform::DriveFigures& figures) {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name.get() == name; });
  if (entry == entries_.end()) return;
  // An answer after the deadline brings back a drive shown as unreadable.
  if (entry->readable != readable || entry->figures.freeBytes != figures.freeBytes ||
      entry->figures.totalBytes != figures.totalBytes || Overdue(*entry, clock_->Now())) {
    changed_ = true;
  }
  entry->readable = readable;
  entry->figures = figures;
  entry->askedAt.reset();
}

void DriveLedger::EndRound() {
  ++quietRounds_;
  if (changed_ || quietRounds_ >= kQuietRounds) Tick();
}

void DriveLedger::Ring() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (stopped_) return;
  const ReaderClock::TimePoint now = clock_->Now();
  for (const Entry& entry : entries_) {
    if (entry.askedBy != current_ || !entry.askedAt) continue;
    // The alarm was set for the round's first call, and a system timer may ring
    // a little before the steady clock shows the deadline: it is set again for
    // what is left of this call's.
    if (Overdue(entry, now)) {
      Tick();
    } else {
      alarm_->Set(*entry.askedAt + kFigureDeadline);
    }
    return;
  }
}

void DriveLedger::Tick() {
  if (!ticker_ || tickPending_) return;
  tickPending_ = true;
  quietRounds_ = 0;
  ticker_();
}

}  // namespace drives
