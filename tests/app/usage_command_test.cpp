// `spacewarden --usage <folder>`: what it prints and how it ends.

#include "app/usage_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The status stays empty when the command does not take the arguments, which leaves the start to
// the widget; otherwise it is the exit code.
struct Report {
  std::optional<int> status;
  std::string out, err;
};

// The rewind is needed because the command leaves the position behind what it wrote, and C asks
// for such a step between writing and reading one stream. Blocks are appended with their count, so
// a NUL byte is kept.
std::string Contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
  return text;
}

// tmpfile gives a file that is removed at fclose, so a run leaves nothing behind. Both streams are
// read before the pointers close them at the return.
Report RunWith(const std::vector<std::string>& arguments) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
  Report run;
  run.status = app::RunUsageCommand(arguments, out.get(), err.get());
  run.out = Contents(out.get());
  run.err = Contents(err.get());
  return run;
}

// u8string gives UTF-8 on either platform, but its char8_t units do not convert to std::string, so
// they are copied.
std::string PathBytes(const fs::path& path) {
  const std::u8string bytes = path.u8string();
  return std::string(bytes.begin(), bytes.end());
}

#ifndef _WIN32
// With -s du prints one line, the total in bytes and then the folder, and fscanf stops after the
// number. A du that cannot be started or read gives "0".
std::string DuTotal(const fs::path& folder) {
  std::FILE* du = ::popen(("du -sx --block-size=1 -- '" + folder.string() + "'").c_str(), "r");
  unsigned long long bytes = 0;
  if (du == nullptr || std::fscanf(du, "%llu", &bytes) != 1) bytes = 0;
  if (du != nullptr) ::pclose(du);
  return std::to_string(bytes);
}
#endif

// The total and the path first, then the 20 biggest entries, biggest first.
TEST(UsageCommand, PrintsTheTotalThenTheBiggestEntries) {
  test::TempDir temp;
  // The root gets 25 entries, five more than are listed. The files grow from 5000 to 120000 bytes
  // and the folder holds 200000, so it comes before file24.
  for (int k = 1; k <= 24; ++k) temp.Write("file" + std::to_string(k), std::string(k * 5000, 'x'));
  temp.Write("folder/inside", std::string(200000, 'x'));
  const std::string root = PathBytes(temp.Path());

  const Report run = RunWith({"--usage", root});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::istringstream lines(run.out);
  std::vector<std::pair<unsigned long long, std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    rows.emplace_back(std::stoull(line.substr(0, tab)), line.substr(tab + 1));
  }
  ASSERT_EQ(rows.size(), 21u) << run.out;
  EXPECT_EQ(rows[0].second, root);
#ifndef _WIN32
  EXPECT_EQ(std::to_string(rows[0].first), DuTotal(temp.Path()));
#endif
  EXPECT_EQ(rows[1].second, PathBytes(temp.Path() / "folder"));
  EXPECT_EQ(rows[2].second, PathBytes(temp.Path() / "file24"));
  // Starting at 2 leaves the total in row 0 out of the comparison; neighbours may be equal.
  for (std::size_t k = 2; k < rows.size(); ++k) EXPECT_GE(rows[k - 1].first, rows[k].first) << rows[k].second;
}

TEST(UsageCommand, EndsWithTheReasonWhenItCannotReport) {
  test::TempDir temp;
  const std::string missing = PathBytes(temp.Path() / "missing");
  const std::string file = PathBytes(temp.Write("plain", "text"));
  struct Row {
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string err;
  };
  // Status 1 goes with a folder that cannot be reported, 2 with arguments in the wrong form, where
  // an empty folder name counts like a missing one.
  const Row rows[] = {
      {{"--usage", missing}, 1, "spacewarden: " + missing + ": 見つかりません\n"},
      {{"--usage", file}, 1, "spacewarden: " + file + ": フォルダーではありません\n"},
      {{"--usage"}, 2, "usage: spacewarden --usage <folder>\n"},
      {{"--usage", ""}, 2, "usage: spacewarden --usage <folder>\n"},
      {{"--usage", missing, file}, 2, "usage: spacewarden --usage <folder>\n"},
      // Anything else starts the widget.
      {{}, std::nullopt, ""},
      {{"--other", missing}, std::nullopt, ""},
  };
  for (const Row& row : rows) {
    const Report run = RunWith(row.arguments);
    EXPECT_EQ(run.status, row.status) << row.err;
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
