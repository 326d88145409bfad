#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "settings/settings.h"

namespace {

// The keys of the README's settings table, sorted: the backticked names in the
// first column of each row of the table under "## Settings".
std::vector<std::string> ReadmeKeys() {
  std::ifstream readme(SW_TEST_SOURCE_DIR "/../README.md");
  std::vector<std::string> keys;
  bool inSettings = false;
  const std::regex name("`([A-Za-z]+)`");
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("## ", 0) == 0) inSettings = line == "## Settings";
    if (!inSettings || line.rfind("| `", 0) != 0) continue;
    const std::string column = line.substr(1, line.find('|', 1) - 1);
    for (std::sregex_iterator it(column.begin(), column.end(), name), end; it != end; ++it) {
      keys.push_back((*it)[1]);
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The users' table of keys describes every key of the program's table and no other.
TEST(SettingKeys, TheReadmeDescribesEveryKeyAndNoOther) {
  std::vector<std::string> program;
  for (const settings::SettingKey& key : settings::kSettingKeys) program.push_back(rt::Utf8(key.name));
  std::sort(program.begin(), program.end());
  EXPECT_EQ(ReadmeKeys(), program);
}

}  // namespace
