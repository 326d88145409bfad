#pragma once
// The low-space warnings of the drive lines: each drive's level (the colour of
// its line), its forecast of when it fills (the line's tip), and the desktop
// notifications when it turns critical or would be full within a day. The
// rules are here; the front end only colours, shows the tip and sends.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drives/drives.h"
#include "runtime/text.h"
#include "warnings/fill_forecast.h"
#include "warnings/notice_rule.h"
#include "warnings/space_level.h"

namespace settings {
struct typSetting;
}

namespace panel {

// A notification about a drive: `text` about `drive` (its letter or mount
// point as in `Drive`) at the drive's `level`. With `emptyTrash` it offers the
// action "ごみ箱を空にする"; with `forecast` its text tells when the drive is
// full, and a click on it opens the drive's week on a graph.
struct Notice final {
  rt::Text drive;
  rt::Text text;
  warnings::SpaceLevel level = warnings::SpaceLevel::Normal;
  bool emptyTrash = false;
  bool forecast = false;
};

// Where the notifications go: one a drive, each in place of the drive's
// earlier one, with the actions to open the drive, to put its notifications
// off for a day and to stop warning of it. A critical one stays until the user
// dismisses it.
class NoticeView {
 public:
  virtual ~NoticeView() = default;
  virtual void ShowNotice(const Notice& notice) = 0;
  // The drive's notice, while the user still has it, reads `notice` now; a
  // notice closed already stays closed.
  virtual void UpdateShownNotice(const Notice& notice) = 0;
};

// The user's trash of a drive (platform/trash.h), measured and emptied off the
// window thread: `done` may be called on any thread.
class DriveTrash {
 public:
  virtual ~DriveTrash() = default;
  // The bytes the trash of the drive holding `path` keeps; none when they
  // cannot be told.
  virtual void Measure(const std::string& path, std::function<void(std::optional<std::uint64_t>)> done) = 0;
  // Deletes what it keeps; `done` gets the failure's reason, or nothing.
  virtual void Empty(const std::string& path, std::function<void(std::optional<rt::Text>)> done) = 0;
};

// The system's trash.
DriveTrash& SystemTrash();

// From this much in a low drive's trash its notice offers to empty it.
inline constexpr std::uint64_t kOfferEmptyTrashBytes = 1ULL << 30;

// How long "明日まで通知しない" puts a drive's notifications off.
inline constexpr std::int64_t kSnoozeSeconds = 24 * 60 * 60;

// The files the warnings keep (warning_cache.h), by name.
class WarningFiles {
 public:
  virtual ~WarningFiles() = default;
  virtual std::optional<std::string> Read(std::u16string_view name) = 0;
  virtual bool Append(std::u16string_view name, std::string_view bytes) = 0;
  virtual bool Replace(std::u16string_view name, std::string_view bytes) = 0;
};

// The files in the user's cache folder (platform/cache_files.h). A file left as
// it is (a link, a pipe, another account's, too big, a full or read-only
// folder) is named on stderr with the reason, once for each reason.
WarningFiles& UserCacheFiles();

// The notice's word on the trash: "。ごみ箱に 1.5GB あります".
rt::Text TrashText(std::uint64_t bytes);

// The confirmation before the trash is emptied, naming the drive and the size.
rt::Text EmptyTrashQuestion(const rt::Text& drive, std::uint64_t bytes);

// Seconds of the wall clock; tests give a fake one.
using SecondsClock = std::function<std::int64_t()>;
std::int64_t SystemSeconds();

// The notification's text: "/home の空き容量が残り 1.2GB（2%）です".
rt::Text LowSpaceText(const rt::Text& drive, double freeBytes, double totalBytes);

class LowSpaceWarnings final {
 public:
  // Reads `LowPercent`, `CriticalPercent`, `CriticalGB`, `Notify` and `Quiet`
  // live from `setting`, and what the files remember (a broken file is
  // discarded with a line on stderr).
  LowSpaceWarnings(const settings::typSetting& setting, WarningFiles& files, SecondsClock clock = SystemSeconds);

  // The front end that sends the notifications; none before.
  void Bind(NoticeView& notices) { notices_ = &notices; }
  // Where the notices learn how much the drive's trash keeps; without one they
  // never offer to empty it.
  void UseTrash(DriveTrash& trash) { trash_ = &trash; }
  // From now on `tick` is called, on any thread, when the trash has answered,
  // so that the window thread takes the answer (TakeTrashAnswers) at once; an
  // empty one stops it: none is under way or comes once this returns.
  void WakeWith(std::function<void()> tick);

  // A refresh whose figures changed: every readable drive's level, and its
  // notification when it turned critical.
  void Update(const std::vector<drives::Drive>& drives);

  // Timer1's tick: on the first tick of each minute, a sample of each readable
  // drive, its forecast and its notification when it fills within a day. True
  // when a line's tip changed.
  bool Tick(const std::vector<drives::Drive>& drives);

  // The notification's "明日まで通知しない" action: nothing is sent about `drive`
  // for kSnoozeSeconds (remembered across restarts); a warning still in force
  // then is notified again.
  void Snooze(const rt::Text& drive);

  // The bytes the trash of `drive` kept when last measured; 0 before.
  std::uint64_t TrashBytesOf(const rt::Text& drive) const;
  // The notice's "ごみ箱を空にする" after the user's yes: the trash of `drive` is
  // emptied off the window thread; a later tick updates the notice the user
  // still has (no more offer), or shows the failure in a message box and
  // measures what is left.
  void EmptyTrash(const rt::Text& drive);
  // What the trash answered since the last call: each notice waiting for its
  // drive's figure is sent again with it when it reaches kOfferEmptyTrashBytes,
  // a notice whose trash was emptied is updated where the user still has it,
  // and each failure to empty is shown. Every tick calls it.
  void TakeTrashAnswers();
  // Whether the last notice about `drive` told when it is full.
  bool NoticeTellsForecast(const rt::Text& drive) const;

  warnings::SpaceLevel LevelOf(const rt::Text& drive) const;
  // The line's tip: the forecast of when it is full, or empty.
  const rt::Text& TipOf(const rt::Text& drive) const;
  // What the week's graph shows: the drive's kept samples (none for a drive not
  // sampled yet) and the clock's minute.
  const std::vector<warnings::FreeSample>& HistoryOf(const rt::Text& drive) const;
  std::int64_t NowMinute() const { return clock_() / 60; }

 private:
  struct Watched {
    rt::Text drive;
    std::string kept;  // the name as the files keep it; empty when they cannot
    warnings::SpaceLevel level = warnings::SpaceLevel::Normal;
    warnings::NoticeMemory critical;
    warnings::NoticeMemory fullSoon;
    std::int64_t snoozedUntil = 0;
    warnings::FreeHistory history;
    rt::Text tip;
    std::uint64_t trashBytes = 0;
    // The drive's last notice, without the trash's word and offer.
    std::optional<Notice> notice;
    // The notice went while its trash was measured: it is sent again with the figure.
    bool awaitingTrash = false;
  };

  // How a new figure of the trash reaches the drive's notice: sent again (it
  // has just gone, its figure was awaited), or only where the user still has
  // it (the user emptied the trash from it).
  enum class Resend : unsigned char { Send, InPlace };
  struct TrashFigure {
    rt::Text drive;
    std::optional<std::uint64_t> bytes;
    Resend resend;
  };
  struct TrashFailure {
    rt::Text drive;
    rt::Text message;
  };
  // The trash's answers, handed over from the threads that measure and empty.
  struct TrashAnswers {
    std::mutex mutex;
    std::vector<TrashFigure> figures;
    std::vector<TrashFailure> failures;
    std::function<void()> wake;
    // Called with the mutex held, after each answer.
    void Woken() const {
      if (wake) wake();
    }
  };

  Watched& Of(const rt::Text& drive);
  const Watched* Find(const rt::Text& drive) const;
  bool Quiet(const rt::Text& drive) const;
  bool Notifying(const Watched& watched, std::int64_t now) const;
  void Send(Watched& watched, const drives::Drive& drive);
  void MeasureTrash(const Watched& watched, Resend resend);
  void SaveNotices();
  // Rewrites the history without the drives gone and the samples no longer kept.
  void CompactHistory(const std::vector<drives::Drive>& drives);
  void Load();

  const settings::typSetting& setting_;
  WarningFiles& files_;
  SecondsClock clock_;
  NoticeView* notices_ = nullptr;
  DriveTrash* trash_ = nullptr;
  std::shared_ptr<TrashAnswers> trashAnswers_ = std::make_shared<TrashAnswers>();
  std::vector<Watched> watched_;
  // Each drive's place in watched_, so that a file of many drives loads in one pass.
  std::unordered_map<rt::Text, std::size_t> places_;
  warnings::FillForecast forecast_;
  std::int64_t lastMinute_ = 0;
  // Samples appended since the history was last rewritten.
  std::int64_t appended_ = 0;
  // The buffers of the minute's line and of the rewritten history, kept.
  std::string line_;
  std::string compacted_;
};

}  // namespace panel
