#pragma once
// The low-space warnings of the drive lines: each drive's level (the colour of
// its line), its forecast of when it fills (the line's tip), and the desktop
// notifications when it turns critical or would be full within a day. The
// rules are here; the front end only colours, shows the tip and sends.

#include <cstdint>
#include <functional>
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

// Where the notifications go: the front end sends `text` about `drive` (its
// letter or mount point as in `Drive`), with the actions to open the drive and
// to stop warning of it.
class NoticeView {
 public:
  virtual ~NoticeView() = default;
  virtual void ShowNotice(const rt::Text& drive, const rt::Text& text) = 0;
};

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

  // A refresh whose figures changed: every readable drive's level, and its
  // notification when it turned critical.
  void Update(const std::vector<drives::Drive>& drives);

  // Timer1's tick: on the first tick of each minute, a sample of each readable
  // drive, its forecast and its notification when it fills within a day. True
  // when a line's tip changed.
  bool Tick(const std::vector<drives::Drive>& drives);

  warnings::SpaceLevel LevelOf(const rt::Text& drive) const;
  // The line's tip: the forecast of when it is full, or empty.
  const rt::Text& TipOf(const rt::Text& drive) const;

 private:
  struct Watched {
    rt::Text drive;
    std::string kept;  // the name as the files keep it; empty when they cannot
    warnings::SpaceLevel level = warnings::SpaceLevel::Normal;
    warnings::NoticeMemory critical;
    warnings::NoticeMemory fullSoon;
    warnings::FreeHistory history;
    rt::Text tip;
  };

  Watched& Of(const rt::Text& drive);
  const Watched* Find(const rt::Text& drive) const;
  bool Quiet(const rt::Text& drive) const;
  bool Notifying(const rt::Text& drive) const;
  void Send(const Watched& watched, const drives::Drive& drive, const rt::Text& more);
  void SaveNotices();
  // Rewrites the history without the drives gone and the samples no longer kept.
  void CompactHistory(const std::vector<drives::Drive>& drives);
  void Load();

  const settings::typSetting& setting_;
  WarningFiles& files_;
  SecondsClock clock_;
  NoticeView* notices_ = nullptr;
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
