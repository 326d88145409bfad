#pragma once
// The warnings' two files in the user's cache folder, as text: the drives' free
// space history (one line a sample, appended once a minute and rewritten now and
// then without the samples it no longer keeps) and what the notifications rule
// remembers (rewritten on each change, a line a drive). A drive is named as in
// `Drive`; one whose name holds a tab or a line break is not kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "warnings/fill_forecast.h"
#include "warnings/notice_rule.h"

namespace warnings {

inline constexpr std::u16string_view kHistoryFile = u"free-space-history";
inline constexpr std::u16string_view kNoticesFile = u"notices";

// Whether a drive's name can be kept in the files.
bool Keepable(const rt::Text& drive);

// The start of the history file, and one sample's line (free space in whole MB)
// for the drive's name in UTF-8.
std::string_view HistoryHeader();
void AppendSampleLine(std::string& bytes, std::string_view drive, const FreeSample& sample);

using DriveHistories = std::vector<std::pair<rt::Text, FreeHistory>>;
// The histories of a history file; nullopt for a file that is not one or is
// broken anywhere.
std::optional<DriveHistories> ParseHistory(std::string_view bytes);

// The two memories of a drive: of its critical level and of its forecast of
// full within a day.
struct DriveNotices final {
  rt::Text drive;
  NoticeMemory critical;
  NoticeMemory fullSoon;
};
std::string NoticesText(const std::vector<DriveNotices>& notices);
std::optional<std::vector<DriveNotices>> ParseNotices(std::string_view bytes);

}  // namespace warnings
