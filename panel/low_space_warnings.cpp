/*
 * Tracks a level and a fill forecast for each drive, and sends a notice when a drive turns
 * critical or would be full within a day. Update sets the levels from a refresh, Tick samples once
 * a minute and writes the history file, and both hand a due notice to Send. Send shows it at once
 * and asks for the trash's size; the answer comes back through a locked queue, which
 * TakeTrashAnswers empties. The state lives in one entry per drive in watched_, filled from two
 * cache files at construction. Nothing is shown until Bind has given a front end.
 */
#include "panel/low_space_warnings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <utility>

#include "panel/capacity_text.h"
#include "platform/cache_files.h"
#include "platform/messagebox.h"
#include "runtime/number.h"
#include "settings/settings.h"
#include "warnings/warning_cache.h"

namespace panel {
namespace {

// The bound is inclusive: a forecast of exactly 24 hours counts as full soon, one of 24.5 does
// not.
constexpr double kFullSoonHours = 24;

// The cache folder's files; a file left as it is is named on stderr with the
// reason, once for each reason, and the warnings go on without it.
class CacheFolderFiles final : public WarningFiles {
 public:
  std::optional<std::string> Read(std::u16string_view name) override {
    return Said(platform::ReadCacheFile(name)).bytes;
  }
  bool Append(std::u16string_view name, std::string_view bytes) override {
    return Said(platform::AppendCacheFile(name, bytes)).done;
  }
  bool Replace(std::u16string_view name, std::string_view bytes) override {
    return Said(platform::ReplaceCacheFile(name, bytes)).done;
  }

 private:
  // Keyed by the text of the refusal, so a folder that refuses the append of every minute gives
  // one line on stderr, while a new reason is still told.
  platform::CacheOutcome Said(platform::CacheOutcome outcome) {
    if (!outcome.done && said_.insert(outcome.refusal).second) {
      const std::string line = "spacewarden: skipped the cache file " + outcome.refusal + "\n";
      std::fputs(line.c_str(), stderr);
    }
    return outcome;
  }

  std::set<std::string> said_;
};

void NoteDiscarded(std::u16string_view name) {
  const std::string line = "spacewarden: discarded the broken cache file " + rt::Utf8(name) + "\n";
  std::fputs(line.c_str(), stderr);
}

// Whether `list` (items separated by ",", as in `Drive`) holds `drive` as an item.
bool Listed(std::u16string_view list, std::u16string_view drive) {
  // Whole items are compared, so "/home" is not found in "/home2". With "C:,D:" the items start at
  // 0 and 3; the missing last comma is taken as the size, 5, so start becomes 6 and the loop ends.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(u',', start), list.size());
    if (list.substr(start, comma - start) == drive) return true;
    start = comma + 1;
  }
  return false;
}

// What a notice says of a trash of `bytes`: nothing below the offer's bound.
rt::Text TrashWord(std::uint64_t bytes) { return bytes >= kOfferEmptyTrashBytes ? TrashText(bytes) : rt::Text(); }

// The notice with what the trash keeps, and the offer to empty it, when that is enough.
Notice WithTrash(Notice notice, std::uint64_t trashBytes) {
  // `notice` is a copy and must come without a trash word, or the word would stand in it twice.
  // That is why Send keeps the bare notice for a later figure.
  notice.text += TrashWord(trashBytes);
  notice.emptyTrash = trashBytes >= kOfferEmptyTrashBytes;
  return notice;
}

}  // namespace

WarningFiles& UserCacheFiles() {
  static CacheFolderFiles files;
  return files;
}

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

rt::Text LowSpaceText(const rt::Text& drive, double freeBytes, double totalBytes) {
  // Rounded for the text only; the level and notice rules get the unrounded share.
  const std::int64_t percent =
      static_cast<std::int64_t>(rt::RoundHalfEven(warnings::FreePercent(freeBytes, totalBytes)));
  return drive + u" の空き容量が残り " + F_GetSizeText(freeBytes) + u"（" + rt::NumberText(percent) + u"%）です";
}

rt::Text TrashText(std::uint64_t bytes) {
  // Opens with the full stop because LowSpaceText ends without one.
  return u"。ごみ箱に " + F_GetSizeText(static_cast<double>(bytes)) + u" あります";
}

rt::Text EmptyTrashQuestion(const rt::Text& drive, std::uint64_t bytes) {
  return drive + u" のごみ箱を空にしますか？\nごみ箱の " + F_GetSizeText(static_cast<double>(bytes)) +
         u" は元に戻せなくなります。";
}

LowSpaceWarnings::LowSpaceWarnings(const settings::typSetting& setting, WarningFiles& files, SecondsClock clock)
    : setting_(setting), files_(files), clock_(std::move(clock)) {
  // Runs before Bind and UseTrash can be called, so loading only fills entries and sends nothing.
  // `setting` and `files` are kept by reference and must outlive this object.
  Load();
}

void LowSpaceWarnings::Load() {
  // The two files are read independently: a broken history does not cost the snoozes and the
  // memory of sent notices, nor the other way round.
  if (const std::optional<std::string> bytes = files_.Read(warnings::kHistoryFile)) {
    if (std::optional<warnings::DriveHistories> histories = warnings::ParseHistory(*bytes)) {
      for (auto& [drive, history] : *histories) Of(drive).history = std::move(history);
    } else {
      NoteDiscarded(warnings::kHistoryFile);
    }
  }
  if (const std::optional<std::string> bytes = files_.Read(warnings::kNoticesFile)) {
    if (const auto notices = warnings::ParseNotices(*bytes)) {
      for (const warnings::DriveNotices& drive : *notices) {
        Watched& watched = Of(drive.drive);
        watched.critical = drive.critical;
        watched.fullSoon = drive.fullSoon;
        watched.snoozedUntil = drive.snoozedUntil;
      }
    } else {
      NoteDiscarded(warnings::kNoticesFile);
    }
  }
}

LowSpaceWarnings::Watched& LowSpaceWarnings::Of(const rt::Text& drive) {
  // The index is stored only for a new drive. Entries are never removed from watched_, so an index
  // stays right, but a reference from here or a pointer from Find is void once another drive is
  // added and the vector grows.
  const auto [place, added] = places_.try_emplace(drive, watched_.size());
  if (!added) return watched_[place->second];
  Watched& watchedNow = watched_.emplace_back();
  watchedNow.drive = drive;
  // A drive whose name cannot be kept is still sampled and forecast in memory; it just gets no
  // line in the history file.
  if (warnings::Keepable(drive)) watchedNow.kept = rt::Utf8(drive);
  return watchedNow;
}

const LowSpaceWarnings::Watched* LowSpaceWarnings::Find(const rt::Text& drive) const {
  const auto found = places_.find(drive);
  return found == places_.end() ? nullptr : &watched_[found->second];
}

bool LowSpaceWarnings::Quiet(const rt::Text& drive) const { return Listed(setting_.Quiet, drive); }

// A clock set back more than a day before the snooze began ends it.
bool LowSpaceWarnings::Notifying(const Watched& watched, std::int64_t now) const {
  // A snooze begun at 1,000,000 runs until 1,086,400. It holds at 1,086,399 and is over at
  // 1,086,400; at 999,999 there are 86,401 seconds left, more than a snooze lasts, so it does not
  // hold either.
  const bool snoozed = now < watched.snoozedUntil && watched.snoozedUntil - now <= kSnoozeSeconds;
  return setting_.Notify == 1 && !Quiet(watched.drive) && !snoozed;
}

void LowSpaceWarnings::Snooze(const rt::Text& drive) {
  Watched& watched = Of(drive);
  watched.snoozedUntil = clock_() + kSnoozeSeconds;
  // Forgotten, so that a warning still in force when the snooze ends is notified again.
  watched.critical = {};
  watched.fullSoon = {};
  // Saved at once, so that a restart right after keeps the snooze. The entry is written although
  // both memories are blank, because its snooze lies ahead.
  SaveNotices();
}

warnings::SpaceLevel LowSpaceWarnings::LevelOf(const rt::Text& drive) const {
  const Watched* watched = Find(drive);
  // Quiet only hides the level. Update goes on setting it, so a drive taken off the list has its
  // current colour at once.
  return watched == nullptr || Quiet(drive) ? warnings::SpaceLevel::Normal : watched->level;
}

const rt::Text& LowSpaceWarnings::TipOf(const rt::Text& drive) const {
  static const rt::Text none;
  const Watched* watched = Find(drive);
  return watched == nullptr || Quiet(drive) ? none : watched->tip;
}

const std::vector<warnings::FreeSample>& LowSpaceWarnings::HistoryOf(const rt::Text& drive) const {
  static const std::vector<warnings::FreeSample> none;
  const Watched* watched = Find(drive);
  // Unlike the level and the tip, the samples are given for a quiet drive too.
  return watched == nullptr ? none : watched->history.Samples();
}

void LowSpaceWarnings::Update(const std::vector<drives::Drive>& drives) {
  const warnings::SpaceThresholds thresholds = warnings::ThresholdsOf(setting_);
  const std::int64_t now = clock_();
  bool remembered = false;
  for (const drives::Drive& drive : drives) {
    if (!drive.readable) continue;
    Watched& watched = Of(drive.letter);
    watched.level = warnings::NextLevel(watched.level, drive.freeBytes, drive.totalBytes, thresholds);
    // The level is already set, but the notice memory stays untouched while the drive is silenced,
    // so nothing counts as sent that the user never got.
    if (!Notifying(watched, now)) continue;
    const warnings::NoticeMemory before = watched.critical;
    const bool critical = watched.level == warnings::SpaceLevel::Critical;
    if (warnings::ShouldNotify(watched.critical, critical, warnings::FreePercent(drive.freeBytes, drive.totalBytes),
                               now)) {
      Send(watched, drive);
    }
    // Compared with the copy taken before the rule ran, so the file is written once after the
    // loop, and only when some memory changed.
    remembered |= before != watched.critical;
  }
  if (remembered) SaveNotices();
}

bool LowSpaceWarnings::Tick(const std::vector<drives::Drive>& drives) {
  // Before the minute check, so that an answer is taken on any tick and need not wait for the next
  // minute.
  TakeTrashAnswers();
  const std::int64_t now = clock_();
  const std::int64_t minute = now / 60;
  // Seconds 120 to 179 are all minute 2, so only the first tick among them samples. A clock set
  // back gives another minute too and samples again.
  if (minute == lastMinute_) return false;
  const bool first = lastMinute_ == 0;
  lastMinute_ = minute;
  bool tipsChanged = false;
  bool remembered = false;
  line_.clear();
  for (const drives::Drive& drive : drives) {
    if (!drive.readable) continue;
    Watched& watched = Of(drive.letter);
    const warnings::FreeSample sample{minute, drive.freeBytes};
    watched.history.Add(sample);
    if (!watched.kept.empty()) warnings::AppendSampleLine(line_, watched.kept, sample);
    // Asked after Add, so the forecast includes this minute's sample.
    const std::optional<double> hours = forecast_.HoursUntilFull(watched.history.Samples(), minute);
    rt::Text tip = hours ? warnings::FullInText(*hours) : rt::Text();
    // The wording is compared, not the hours: a forecast that moves without changing its text asks
    // for no new layout.
    if (tip != watched.tip) {
      watched.tip = std::move(tip);
      tipsChanged = true;
    }
    if (!Notifying(watched, now)) continue;
    const warnings::NoticeMemory before = watched.fullSoon;
    const bool fullSoon = hours && *hours <= kFullSoonHours;
    if (warnings::ShouldNotify(watched.fullSoon, fullSoon, warnings::FreePercent(drive.freeBytes, drive.totalBytes),
                               minute * 60)) {
      // The tip is already this minute's, and Send puts it into the notice.
      Send(watched, drive);
    }
    remembered |= before != watched.fullSoon;
  }
  if (remembered) SaveNotices();
  // The first sample after the start, and every few hours after it, rewrites
  // the history without what it no longer keeps; the others add one line each.
  if (first || appended_ >= warnings::kTrendMinutes) {
    // The new samples are in the histories already, so the rewrite holds them; appending line_ as
    // well would store them twice.
    CompactHistory(drives);
  } else if (!line_.empty()) {
    files_.Append(warnings::kHistoryFile, line_);
    // Counts minutes, not drives: one append carries the samples of all drives for that minute.
    ++appended_;
  }
  return tipsChanged;
}

// One notice a drive: the forecast, when there is one, is told in it, and the
// trash when it keeps enough to matter. The trash is measured again for each
// notice; the notice goes at once with the figure known, and again in place
// when the new figure tells otherwise.
void LowSpaceWarnings::Send(Watched& watched, const drives::Drive& drive) {
  if (notices_ == nullptr) return;
  Notice notice{watched.drive, LowSpaceText(drive.letter, drive.freeBytes, drive.totalBytes), watched.level};
  notice.forecast = !watched.tip.empty();
  if (notice.forecast) notice.text += u"。" + watched.tip;
  notices_->ShowNotice(WithTrash(notice, watched.trashBytes));
  // Kept without the trash's word, and in place of the previous one, so a later figure amends the
  // latest notice.
  watched.notice = std::move(notice);
  if (trash_ == nullptr) return;
  watched.awaitingTrash = true;
  MeasureTrash(watched, Resend::Send);
}

void LowSpaceWarnings::MeasureTrash(const Watched& watched, Resend resend) {
  // The callback holds the shared queue and a copy of the name, not `this` or `watched`: it may
  // run on another thread, after the entry has moved or this object is gone.
  trash_->Measure(rt::Utf8(watched.drive), [answers = trashAnswers_, drive = watched.drive, resend](auto bytes) {
    const std::lock_guard lock(answers->mutex);
    answers->figures.push_back({drive, bytes, resend});
    // The wake function runs with the mutex held, so it must only signal the window thread; taking
    // the answers from inside it would lock the same mutex twice.
    answers->Woken();
  });
}

void LowSpaceWarnings::WakeWith(std::function<void()> tick) {
  // Waits for a wake call under way to finish, which is what lets the caller destroy what the old
  // `tick` used.
  const std::lock_guard lock(trashAnswers_->mutex);
  trashAnswers_->wake = std::move(tick);
}

bool LowSpaceWarnings::NoticeTellsForecast(const rt::Text& drive) const {
  const Watched* watched = Find(drive);
  // Notices are not restored from the files, so this is false after a restart until one is sent.
  return watched != nullptr && watched->notice && watched->notice->forecast;
}

std::uint64_t LowSpaceWarnings::TrashBytesOf(const rt::Text& drive) const {
  const Watched* watched = Find(drive);
  return watched == nullptr ? 0 : watched->trashBytes;
}

void LowSpaceWarnings::EmptyTrash(const rt::Text& drive) {
  if (trash_ == nullptr) return;
  trash_->Empty(rt::Utf8(drive), [answers = trashAnswers_, drive](std::optional<rt::Text> failure) {
    const std::lock_guard lock(answers->mutex);
    if (failure) {
      answers->failures.push_back({drive, drive + u" のごみ箱を空にできませんでした: " + *failure});
    } else {
      // Success is queued as a figure of 0 without measuring, which takes the word and the offer
      // off the notice.
      answers->figures.push_back({drive, 0, Resend::InPlace});
    }
    answers->Woken();
  });
}

void LowSpaceWarnings::TakeTrashAnswers() {
  std::vector<TrashFigure> figures;
  std::vector<TrashFailure> failures;
  {
    const std::lock_guard lock(trashAnswers_->mutex);
    if (trashAnswers_->figures.empty() && trashAnswers_->failures.empty()) return;
    // Swapped out so that the lock is free while notices and message boxes are shown and new
    // measurements start, whose answers need the same mutex.
    figures.swap(trashAnswers_->figures);
    failures.swap(trashAnswers_->failures);
  }
  for (const TrashFigure& figure : figures) {
    Watched& watched = Of(figure.drive);
    // The wordings are compared below: going from 0 to 500 MB changes nothing, as both are under
    // the bound, while 0 to 2 GB adds the word and the offer.
    const std::uint64_t before = watched.trashBytes;
    // A size that could not be told counts as 0, so no offer is made on it.
    watched.trashBytes = figure.bytes.value_or(0);
    // Cleared by whichever figure comes first, so two overlapping measurements, or an emptying in
    // between, do not show the notice again twice.
    const bool awaited = std::exchange(watched.awaitingTrash, false);
    // Only a notice that would read otherwise is sent again.
    if (!watched.notice || notices_ == nullptr || TrashWord(before) == TrashWord(watched.trashBytes)) continue;
    const Notice notice = WithTrash(*watched.notice, watched.trashBytes);
    if (figure.resend == Resend::InPlace) {
      notices_->UpdateShownNotice(notice);
    } else if (awaited && Notifying(watched, clock_())) {
      // Not once the user has silenced the drive meanwhile.
      notices_->ShowNotice(notice);
    }
  }
  // What is left after a failure is measured again, so that the figure stays true.
  for (const TrashFailure& failure : failures) {
    // In place, since this figure only corrects a notice already out; one the user has closed
    // stays closed.
    if (trash_ != nullptr) MeasureTrash(Of(failure.drive), Resend::InPlace);
    platform::ShowMessage(failure.message, platform::MessageIcon::Stop);
  }
}

void LowSpaceWarnings::SaveNotices() {
  const std::int64_t now = clock_();
  std::vector<warnings::DriveNotices> notices;
  for (const Watched& watched : watched_) {
    // The file is replaced whole, so an entry skipped here is forgotten on disk: no notice in
    // force and no snooze ahead.
    if (!watched.critical.sent && !watched.fullSoon.sent && watched.snoozedUntil <= now) continue;
    notices.push_back({watched.drive, watched.critical, watched.fullSoon, watched.snoozedUntil});
  }
  files_.Replace(warnings::kNoticesFile, warnings::NoticesText(notices));
}

void LowSpaceWarnings::CompactHistory(const std::vector<drives::Drive>& drives) {
  const auto present = [&](const Watched& watched) {
    const auto same = [&](const drives::Drive& drive) { return drive.letter == watched.drive; };
    // Being listed is enough, readable or not, so a drive that is briefly unreadable keeps its
    // history.
    return std::any_of(drives.begin(), drives.end(), same);
  };
  std::string& bytes = compacted_;
  bytes.assign(warnings::HistoryHeader());
  for (Watched& watched : watched_) {
    if (!present(watched)) {
      // Dropped in memory too, so a drive that returns starts afresh. The entry itself stays, as
      // places_ counts on its index and its snooze still holds.
      watched.history = warnings::FreeHistory();
      continue;
    }
    if (watched.kept.empty()) continue;
    for (const warnings::FreeSample& sample : watched.history.Samples())
      warnings::AppendSampleLine(bytes, watched.kept, sample);
  }
  files_.Replace(warnings::kHistoryFile, bytes);
  // Reset whether or not the write succeeded, so a refused rewrite is tried again only after
  // another kTrendMinutes appends.
  appended_ = 0;
}

}  // namespace panel
