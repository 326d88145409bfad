/*
 * Tests of the settings store's start-up load, each run against a temporary program folder. A
 * stubbed account lookup decides whether the settings file belongs in an account's subfolder or
 * directly in the program folder. Load then creates or reads that file, and the tests check three
 * results together: its return value, the bytes on disk and the record behind gSetting. Messages
 * shown on the way are captured, so a quiet start and a reported failure can be told apart. Cases
 * that need an existing file write it before calling Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ini/cIniFile.h"
#include "platform/filesystem.h"
#ifndef _WIN32
#include "platform/codepage_posix.h"
#endif
#include "settings/settings_store.h"
#include "tests/support/message_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Stands in for the system's account lookup, so the subfolder is "alice" whoever runs the tests.
bool FindsAlice(rt::Text& domain, rt::Text& account) {
  domain = u"Unix User";
  account = u"alice";
  return true;
}

bool FindsNoAccount(rt::Text&, rt::Text&) { return false; }

// Start-up's load of the settings store, over a program folder of the test's own.
class Startup : public ::testing::Test {
 protected:
  // Returns whether start-up may go on. A test may call it again after rewriting the file, and the
  // same store then reads the new contents.
  bool Load(settings::AccountLookup findAccount = FindsAlice) { return settings.Load(ProgramFolder(), findAccount); }

  rt::Text ProgramFolder() const { return rt::FromUtf8(program.Path().string()); }
  std::filesystem::path AliceFile() const { return program.Path() / "alice" / "Volumewarden.ini"; }

  test::TempDir program;
  test::MessageCapture messages;
  settings::SettingsStore settings;
  // Bound to the store's own record, so it shows what the latest Load read. Members are
  // initialised in declaration order, so this must stay below settings.
  const settings::typSetting& gSetting = settings.gSetting();
};

TEST_F(Startup, FirstRunCreatesFolderAndFileWithTheSectionLineOnly) {
  ASSERT_TRUE(Load());
  // Only the section line is written: the defaults checked below live in the record and are not
  // stored as keys.
  EXPECT_EQ(program.Read("alice/Volumewarden.ini"), "[Spacewarden]\r\n");
  const rt::Text separator(1, platform::kPathSeparator);
  EXPECT_EQ(gSetting.IniPath, ProgramFolder() + separator + u"alice" + separator + u"Volumewarden.ini");
  EXPECT_EQ(settings.clsIni().FileName(), gSetting.IniPath);
  EXPECT_EQ(settings.clsIni().Section(), u"Spacewarden");
  EXPECT_TRUE(gSetting.Top.empty() && gSetting.Font.empty() && gSetting.Drive.empty());
  EXPECT_EQ(gSetting.Front, 0);
  EXPECT_EQ(gSetting.Size, 0);
  EXPECT_TRUE(messages.Messages().empty());
}

#ifndef _WIN32
// Windows names are UTF-16, so every folder name decodes.
TEST_F(Startup, AProgramFolderWhoseNameDoesNotDecodeHoldsTheSettings) {
  // "caf\xe9" is Latin-1, not UTF-8: the folder's text carries the byte as it is.
  std::filesystem::create_directory(program.Path() / "caf\xe9");
  // ProgramFolder() is not used here because it goes through UTF-8, which this name is not.
  const rt::Text folder = platform::FromAnsiPath((program.Path() / "caf\xe9").native());
  ASSERT_TRUE(settings.Load(folder, FindsAlice));
  EXPECT_EQ(program.Read("caf\xe9/alice/Volumewarden.ini"), "[Spacewarden]\r\n");

  program.Write("caf\xe9/alice/Volumewarden.ini", "[Spacewarden]\r\nSize=12\r\n");
  settings::SettingsStore again;
  ASSERT_TRUE(again.Load(folder, FindsAlice));
  EXPECT_EQ(again.gSetting().Size, 12);
  // The switch adds its own key after the existing ones and leaves the Size line as it was.
  again.SwitchFront(true);
  EXPECT_EQ(program.Read("caf\xe9/alice/Volumewarden.ini"), "[Spacewarden]\r\nSize=12\r\nFront=1\r\n");
  EXPECT_TRUE(messages.Messages().empty());
}

#endif

TEST_F(Startup, ExistingFolderWithoutFileGetsOnlyTheFile) {
  std::filesystem::create_directory(program.Path() / "alice");
  // A bystander file shows that the existing folder is kept with its contents.
  program.Write("alice/keep.txt", "x");
  ASSERT_TRUE(Load());
  EXPECT_EQ(program.Read("alice/Volumewarden.ini"), "[Spacewarden]\r\n");
  EXPECT_EQ(program.Read("alice/keep.txt"), "x");
}

TEST_F(Startup, LaterRunLoadsEveryKeyAndCreatesNothing) {
  const std::string stored =
      "[Spacewarden]\r\nTop=1500.5\r\nLeft=300\r\nFront=1\r\nNameCheck=1\r\nDrive=  C, D  \r\n"
      "Name=System,Data\r\nFont=VL Gothic\r\nFore=255\r\nBack=16744576\r\nItar=-1\r\nBold=0\r\nSize=12\r\n";
  program.Write("alice/Volumewarden.ini", stored);
  ASSERT_TRUE(Load());
  // The file stays byte for byte as written, even the blanks around the Drive value that the
  // record drops.
  EXPECT_EQ(program.Read("alice/Volumewarden.ini"), stored);
  EXPECT_EQ(gSetting.Top, u"1500.5");
  EXPECT_EQ(gSetting.Left, u"300");
  EXPECT_EQ(gSetting.Front, 1);
  EXPECT_EQ(gSetting.NameCheck, 1);
  EXPECT_EQ(gSetting.Drive, u"C, D");  // blanks around go, blanks inside stay
  EXPECT_EQ(gSetting.Name, u"System,Data");
  EXPECT_EQ(gSetting.Font, u"VL Gothic");
  EXPECT_EQ(gSetting.Fore, u"255");
  EXPECT_EQ(gSetting.Back, u"16744576");
  EXPECT_EQ(gSetting.Itar, -1);
  EXPECT_EQ(gSetting.Bold, 0);
  EXPECT_EQ(gSetting.Size, 12);
}

// A file of the window's twelve keys alone (the Windows original's) warns with
// the defaults; the warning keys, where stored, are read like the others.
TEST_F(Startup, WarningKeysReadTheirDefaultsWhenAbsent) {
  program.Write("alice/Volumewarden.ini", "[Spacewarden]\r\nSize=12\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(gSetting.LowPercent, 10);
  EXPECT_EQ(gSetting.CriticalPercent, 5);
  EXPECT_EQ(gSetting.CriticalGB, 2);
  EXPECT_EQ(gSetting.Notify, 1);
  EXPECT_EQ(gSetting.Quiet, u"");

  // A stored 0 must win over the default: CriticalPercent reads 0 here, not 5.
  program.Write("alice/Volumewarden.ini",
                "[Spacewarden]\r\nLowPercent=20\r\nCriticalPercent=0\r\nCriticalGB=50\r\nNotify=0\r\n"
                "Quiet= /boot,/mnt/a \r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(gSetting.LowPercent, 20);
  EXPECT_EQ(gSetting.CriticalPercent, 0);
  EXPECT_EQ(gSetting.CriticalGB, 50);
  EXPECT_EQ(gSetting.Notify, 0);
  EXPECT_EQ(gSetting.Quiet, u"/boot,/mnt/a");
}

// One row: name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores; line is the single key stored; starts is the result expected of Load.
struct StoredNumber {
  const char* name;
  const char* line;
  bool starts;
};

class StoredNumbers : public Startup, public ::testing::WithParamInterface<StoredNumber> {};

TEST_P(StoredNumbers, ValuesOutsideTheirFieldEndStartUpWithTheOverflowMessage) {
  program.Write("alice/Volumewarden.ini", std::string("[Spacewarden]\r\n") + GetParam().line + "\r\n");
  EXPECT_EQ(Load(), GetParam().starts);
  if (GetParam().starts) {
    EXPECT_TRUE(messages.Messages().empty());
  } else {
    // Stops the test here if no message came, since the next lines index the first one.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, u"オーバーフローしました。");
    EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Stop);
  }
}

// The rows sit at the edges of the fields. Front is an unsigned byte, so 255 loads and 300 does
// not; Bold takes -32768 while Itar refuses 32768, as signed 16-bit numbers do. Text that is no
// number, as in Front=abc, does not stop the start.
INSTANTIATE_TEST_SUITE_P(Fields, StoredNumbers,
                         ::testing::Values(StoredNumber{"Front300", "Front=300", false},
                                           StoredNumber{"Front255", "Front=255", true},
                                           StoredNumber{"NameCheckMinus1", "NameCheck=-1", false},
                                           StoredNumber{"Size70000", "Size=70000", false},
                                           StoredNumber{"BoldMinus32768", "Bold=-32768", true},
                                           StoredNumber{"Itar32768", "Itar=32768", false},
                                           StoredNumber{"FrontNotANumber", "Front=abc", true}),
                         [](const ::testing::TestParamInfo<StoredNumber>& row) { return std::string(row.param.name); });

TEST_F(Startup, MissingAccountIsReportedOnceAndTheFileLiesInTheProgramFolder) {
  // A failed lookup is not fatal: Load still succeeds, after one message, and leaves out the
  // account subfolder.
  ASSERT_TRUE(Load(FindsNoAccount));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, u"ユーザー名が取得できません");
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Stop);
  EXPECT_EQ(program.Read("Volumewarden.ini"), "[Spacewarden]\r\n");
}

TEST_F(Startup, SomethingThatIsNotANormalFileInTheWayEndsStartUp) {
  // Makes a directory at the very path of the settings file, so the name is taken by something
  // that cannot be read as one.
  std::filesystem::create_directories(program.Path() / "alice" / "Volumewarden.ini");
  EXPECT_FALSE(Load());
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, u"既に同名のファイルが存在しています。");
}

}  // namespace
