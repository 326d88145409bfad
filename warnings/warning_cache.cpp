#include "warnings/warning_cache.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace warnings {
namespace {

constexpr std::string_view kHistoryHeader = "spacewarden free space history 1\n";
constexpr std::string_view kNoticesHeader = "spacewarden notices 1\n";
constexpr double kMegabyte = 1024.0 * 1024;

// The file's lines after its header, split at tabs: nullopt when the header is
// another or the file does not end with a line break.
std::optional<std::vector<std::vector<std::string_view>>> Records(std::string_view bytes, std::string_view header) {
  if (bytes.substr(0, header.size()) != header) return std::nullopt;
  bytes.remove_prefix(header.size());
  std::vector<std::vector<std::string_view>> records;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    std::vector<std::string_view>& fields = records.emplace_back();
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1)) {
      fields.push_back(line.substr(0, tab));
    }
    fields.push_back(line);
  }
  return records;
}

template <class Number>
bool Read(std::string_view field, Number& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size();
}

void AppendMemory(std::string& bytes, const NoticeMemory& memory) {
  bytes += '\t';
  bytes += memory.sent ? '1' : '0';
  bytes += '\t';
  bytes += std::to_string(std::llround(memory.percent * 100));
  bytes += '\t';
  bytes += std::to_string(memory.at);
}

bool ReadMemory(const std::vector<std::string_view>& fields, std::size_t at, NoticeMemory& memory) {
  std::int64_t hundredths = 0;
  if (fields[at] != "0" && fields[at] != "1") return false;
  memory.sent = fields[at] == "1";
  if (!Read(fields[at + 1], hundredths) || !Read(fields[at + 2], memory.at)) return false;
  memory.percent = static_cast<double>(hundredths) / 100;
  return true;
}

}  // namespace

bool Keepable(const rt::Text& drive) {
  return !drive.empty() && drive.find_first_of(u"\t\r\n") == rt::Text::npos;
}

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
  const auto records = Records(bytes, kHistoryHeader);
  if (!records) return std::nullopt;
  DriveHistories histories;
  for (const auto& fields : *records) {
    FreeSample sample;
    std::int64_t megabytes = 0;
    if (fields.size() != 3 || fields[0].empty() || !Read(fields[1], sample.minute) || !Read(fields[2], megabytes) ||
        megabytes < 0) {
      return std::nullopt;
    }
    sample.freeBytes = static_cast<double>(megabytes) * kMegabyte;
    const rt::Text drive = rt::FromUtf8(fields[0]);
    const auto same = [&](const auto& kept) { return kept.first == drive; };
    auto found = std::find_if(histories.begin(), histories.end(), same);
    if (found == histories.end()) found = histories.insert(histories.end(), {drive, FreeHistory()});
    found->second.Add(sample);
  }
  return histories;
}

std::string NoticesText(const std::vector<DriveNotices>& notices) {
  std::string bytes(kNoticesHeader);
  for (const DriveNotices& drive : notices) {
    if (!Keepable(drive.drive)) continue;
    bytes += rt::Utf8(drive.drive);
    AppendMemory(bytes, drive.critical);
    AppendMemory(bytes, drive.fullSoon);
    bytes += '\n';
  }
  return bytes;
}

std::optional<std::vector<DriveNotices>> ParseNotices(std::string_view bytes) {
  const auto records = Records(bytes, kNoticesHeader);
  if (!records) return std::nullopt;
  std::vector<DriveNotices> notices;
  for (const auto& fields : *records) {
    DriveNotices& drive = notices.emplace_back();
    if (fields.size() != 7 || fields[0].empty() || !ReadMemory(fields, 1, drive.critical) ||
        !ReadMemory(fields, 4, drive.fullSoon)) {
      return std::nullopt;
    }
    drive.drive = rt::FromUtf8(fields[0]);
  }
  return notices;
}

}  // namespace warnings
