#include "warnings/warning_cache.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <unordered_map>

namespace warnings {
namespace {

constexpr std::string_view kHistoryHeader = "spacewarden free space history 1\n";
constexpr std::string_view kNoticesHeader = "spacewarden notices 2\n";
constexpr std::string_view kNoticesHeaderWithoutSnooze = "spacewarden notices 1\n";
constexpr double kMegabyte = 1024.0 * 1024;
// Free space beyond this (a zettabyte) is no drive's.
constexpr std::int64_t kMostMegabytes = std::int64_t{1} << 50;

// Calls `take` with each line after the header, without its line break, until
// it returns false; false when the header is another, a line is refused or the
// file does not end with a line break. One pass over the bytes.
template <class Take>
bool EachLine(std::string_view bytes, std::string_view header, Take take) {
  if (!bytes.starts_with(header)) return false;
  bytes.remove_prefix(header.size());
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos || !take(bytes.substr(0, end))) return false;
    bytes.remove_prefix(end + 1);
  }
  return true;
}

// The line's tab-separated fields when it has exactly `Count` of them.
template <std::size_t Count>
std::optional<std::array<std::string_view, Count>> Fields(std::string_view line) {
  std::array<std::string_view, Count> fields;
  for (std::size_t at = 0; at + 1 < Count; ++at) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    fields[at] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  if (line.find('\t') != std::string_view::npos) return std::nullopt;
  fields[Count - 1] = line;
  return fields;
}

// The field as a whole number from `least` to `most`.
bool Read(std::string_view field, std::int64_t& value, std::int64_t least, std::int64_t most) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= least && value <= most;
}

void AppendMemory(std::string& bytes, const NoticeMemory& memory) {
  bytes += '\t';
  bytes += memory.sent ? '1' : '0';
  bytes += '\t';
  bytes += std::to_string(std::llround(memory.percent * 100));
  bytes += '\t';
  bytes += std::to_string(memory.at);
}

bool ReadMemory(std::span<const std::string_view, 3> fields, NoticeMemory& memory) {
  std::int64_t hundredths = 0;
  if (fields[0] != "0" && fields[0] != "1") return false;
  memory.sent = fields[0] == "1";
  if (!Read(fields[1], hundredths, 0, 100 * 100) || !Read(fields[2], memory.at, 0, kLastMinute * 60)) return false;
  memory.percent = static_cast<double>(hundredths) / 100;
  return true;
}

}  // namespace

bool Keepable(const rt::Text& drive) { return !drive.empty() && drive.find_first_of(u"\t\r\n") == rt::Text::npos; }

std::string_view HistoryHeader() { return kHistoryHeader; }

void AppendSampleLine(std::string& bytes, std::string_view drive, const FreeSample& sample) {
  bytes += drive;
  bytes += '\t';
  bytes += std::to_string(sample.minute);
  bytes += '\t';
  bytes += std::to_string(std::llround(sample.freeBytes / kMegabyte));
  bytes += '\n';
}

std::optional<DriveHistories> ParseHistory(std::string_view bytes) {
  DriveHistories histories;
  // Each drive's place in `histories`, by its name as read: names whose bytes
  // differ but read alike are one drive, as the warnings take them.
  std::unordered_map<rt::Text, std::size_t> places;
  const bool whole = EachLine(bytes, kHistoryHeader, [&](std::string_view line) {
    const auto fields = Fields<3>(line);
    FreeSample sample;
    std::int64_t megabytes = 0;
    if (!fields || (*fields)[0].empty() || !Read((*fields)[1], sample.minute, 0, kLastMinute) ||
        !Read((*fields)[2], megabytes, 0, kMostMegabytes)) {
      return false;
    }
    sample.freeBytes = static_cast<double>(megabytes) * kMegabyte;
    rt::Text drive = rt::FromUtf8((*fields)[0]);
    const auto [place, added] = places.try_emplace(drive, histories.size());
    if (added) histories.emplace_back(std::move(drive), FreeHistory());
    histories[place->second].second.Add(sample);
    return true;
  });
  if (!whole) return std::nullopt;
  return histories;
}

std::string NoticesText(const std::vector<DriveNotices>& notices) {
  std::string bytes(kNoticesHeader);
  for (const DriveNotices& drive : notices) {
    if (!Keepable(drive.drive)) continue;
    bytes += rt::Utf8(drive.drive);
    AppendMemory(bytes, drive.critical);
    AppendMemory(bytes, drive.fullSoon);
    bytes += '\t';
    bytes += std::to_string(drive.snoozedUntil);
    bytes += '\n';
  }
  return bytes;
}

namespace {

// The lines of a notices file with `Count` fields a line (7 without the snooze, 8 with it).
template <std::size_t Count>
std::optional<std::vector<DriveNotices>> ParseNoticeLines(std::string_view bytes, std::string_view header) {
  std::vector<DriveNotices> notices;
  const bool whole = EachLine(bytes, header, [&](std::string_view line) {
    const auto fields = Fields<Count>(line);
    if (!fields || (*fields)[0].empty()) return false;
    DriveNotices& drive = notices.emplace_back();
    drive.drive = rt::FromUtf8((*fields)[0]);
    const std::span<const std::string_view, Count> all(*fields);
    if (!ReadMemory(all.template subspan<1, 3>(), drive.critical) ||
        !ReadMemory(all.template subspan<4, 3>(), drive.fullSoon)) {
      return false;
    }
    return Count == 7 || Read(all[Count - 1], drive.snoozedUntil, 0, kLastMinute * 60);
  });
  if (!whole) return std::nullopt;
  return notices;
}

}  // namespace

std::optional<std::vector<DriveNotices>> ParseNotices(std::string_view bytes) {
  if (bytes.starts_with(kNoticesHeaderWithoutSnooze)) return ParseNoticeLines<7>(bytes, kNoticesHeaderWithoutSnooze);
  return ParseNoticeLines<8>(bytes, kNoticesHeader);
}

}  // namespace warnings
