#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "settings/settings_store.h"
#include "tests/support/message_capture.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

bool FindsAlice(rt::Text& domain, rt::Text& account) {
  domain = u"Unix User";
  account = u"alice";
  return true;
}

// How the account's place below the program folder is set up before start-up.
enum class AccountFolder {
  Absent,
  WithFile,          // alice/Volumewarden.ini inside the program folder
  WritableWithFile,  // the same, but alice/ is a writable folder mounted there
};

// Each case starts in a mount namespace of its own, where a read-only bind
// mount stops writes for root as it does for any other account.
struct PlaceCase {
  const char* name;
  bool programFolderReadOnly;
  AccountFolder accountFolder;
  bool userFolderReadOnly;
  bool starts;
  const char* settingsFile;       // below the test's root; empty: start-up ends first
  int front;                      // as loaded: 1 from the stored file, 0 from a first-run file
  std::set<std::string> entries;  // everything below program/ and config/ afterwards
  const char* message;
  bool userFolderMade = false;  // the user's settings folder exists before the mounts
};

void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

constexpr const char* kStored = "[Spacewarden]\r\nFront=1\r\n";
constexpr const char* kFirstRun = "[Spacewarden]\r\n";
constexpr const char* kUserFile = "config/xdg/spacewarden/alice/Volumewarden.ini";
const std::set<std::string> kUserEntries = {"config/xdg", "config/xdg/spacewarden", "config/xdg/spacewarden/alice",
                                            kUserFile};

std::set<std::string> Entries(const fs::path& root) {
  std::set<std::string> entries;
  for (const char* top : {"program", "config"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      entries.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return entries;
}

std::set<std::string> With(std::set<std::string> entries, std::initializer_list<std::string> more) {
  entries.insert(more);
  return entries;
}

class SettingsFilePlace : public ::testing::TestWithParam<PlaceCase> {
 protected:
  void SetUp() override {
    fs::create_directories(root.Path() / "program");
    fs::create_directories(root.Path() / "config");
    if (GetParam().userFolderMade) fs::create_directories(root.Path() / "config/xdg/spacewarden");
    if (GetParam().accountFolder == AccountFolder::WithFile) root.Write("program/alice/Volumewarden.ini", kStored);
    if (GetParam().accountFolder == AccountFolder::WritableWithFile) {
      root.Write("store/alice/Volumewarden.ini", kStored);
      fs::create_directories(root.Path() / "program/alice");
    }
  }

  // In the child: the mounts of the case, then start-up with the user's
  // settings folder not yet made; what it did goes to the report file.
  int StartUp() const {
    const fs::path program = root.Path() / "program";
    if (GetParam().programFolderReadOnly && !test::MountReadOnly(program)) return test::kNoPrivateMountNamespace;
    if (GetParam().accountFolder == AccountFolder::WritableWithFile &&
        !test::BindMount(root.Path() / "store/alice", program / "alice")) {
      return test::kNoPrivateMountNamespace;
    }
    if (GetParam().userFolderReadOnly && !test::MountReadOnly(root.Path() / "config")) {
      return test::kNoPrivateMountNamespace;
    }
    ::setenv("XDG_CONFIG_HOME", (root.Path() / "config/xdg").c_str(), 1);
    const test::MessageCapture messages;
    settings::SettingsStore settings;
    ::testing::internal::CaptureStderr();
    const bool started = settings.Load(rt::FromUtf8(program.string()), FindsAlice);
    root.Write("stderr", ::testing::internal::GetCapturedStderr());
    const settings::typSetting& gSetting = settings.gSetting();
    std::ostringstream report;
    report << started << '\n' << rt::Utf8(gSetting.IniPath) << '\n' << int{gSetting.Front} << '\n';
    for (const test::ShownMessage& shown : messages.Messages()) report << rt::Utf8(shown.text) << '\n';
    root.Write("report", report.str());
    return 0;
  }

  test::TempDir root;
};

TEST_P(SettingsFilePlace, ProgramFolderWhenItCanTakeTheFileElseTheUsersOwnFolder) {
  const PlaceCase& place = GetParam();
  const int status = test::RunInPrivateMountNamespace([this] { return StartUp(); });
  if (status == test::kNoPrivateMountNamespace) GTEST_SKIP() << "no private mount namespace here";
  ASSERT_EQ(status, 0);

  std::istringstream report(root.Read("report"));
  std::string started, iniPath, front, message;
  std::getline(report, started);
  std::getline(report, iniPath);
  std::getline(report, front);
  std::getline(report, message);
  EXPECT_EQ(started, place.starts ? "1" : "0");
  EXPECT_EQ(message, place.message);
  // Beside the box, stderr names the file that could not be made.
  const std::string said = root.Read("stderr");
  if (*place.message != '\0') {
    EXPECT_TRUE(said.starts_with("spacewarden: " + std::string(place.message) + " " +
                                 (root.Path() / kUserFile).string() + ": it or a folder on its way cannot be made"))
        << said;
  } else {
    EXPECT_EQ(said, "");
  }
  EXPECT_EQ(Entries(root.Path()), place.entries);
  if (!place.starts) return;
  EXPECT_EQ(iniPath, (root.Path() / place.settingsFile).string());
  EXPECT_EQ(front, std::to_string(place.front));
  if (place.front == 0) {
    EXPECT_EQ(root.Read(place.settingsFile), kFirstRun);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFilePlace,
    ::testing::Values(
        PlaceCase{"WritableProgramFolder",
                  false,
                  AccountFolder::Absent,
                  false,
                  true,
                  "program/alice/Volumewarden.ini",
                  0,
                  {"program/alice", "program/alice/Volumewarden.ini"},
                  ""},
        PlaceCase{"ReadOnlyProgramFolder", true, AccountFolder::Absent, false, true, kUserFile, 0, kUserEntries, ""},
        // The account's folder is the store's, mounted into the read-only program folder.
        PlaceCase{"WritableFileInReadOnlyProgramFolder",
                  true,
                  AccountFolder::WritableWithFile,
                  false,
                  true,
                  "program/alice/Volumewarden.ini",
                  1,
                  {"program/alice"},
                  ""},
        PlaceCase{"ReadOnlyFileInReadOnlyProgramFolder", true, AccountFolder::WithFile, false, true, kUserFile, 0,
                  With(kUserEntries, {"program/alice", "program/alice/Volumewarden.ini"}), ""},
        PlaceCase{"NothingWritable", true, AccountFolder::Absent, true, false, "", 0, {}, "書き込みできません。"},
        PlaceCase{"ReadOnlySettingsFolder",
                  true,
                  AccountFolder::Absent,
                  true,
                  false,
                  "",
                  0,
                  {"config/xdg", "config/xdg/spacewarden"},
                  "書き込みできません。",
                  true}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.name); });

}  // namespace

#endif
