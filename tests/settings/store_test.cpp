// The settings store's operations: what each changes in the record, and when
// the file receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "ini/cIniFile.h"
#include "platform/codepage.h"
#include "settings/settings_store.h"
#include "tests/support/killed_writer.h"
#include "tests/support/message_capture.h"
#include "tests/support/other_account.h"
#include "tests/support/skip.h"
#include "tests/support/temp_dir.h"

namespace {

bool FindsAlice(rt::Text& domain, rt::Text& account) {
  domain = u"Unix User";
  account = u"alice";
  return true;
}

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Write("alice/Volumewarden.ini", "[Spacewarden]\r\nFront=1\r\nDrive=C\r\n");
    ASSERT_TRUE(settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
  }

  // The key's value in the file as it is now; "?" when missing.
  std::string Stored(const char16_t* key) const {
    ini::cIniFile file;
    file.FileName(settings.gSetting().IniPath);
    file.Section(u"Spacewarden");
    return rt::Utf8(file.GetString(key, u"?"));
  }

  std::string File() const { return rt::Utf8(settings.gSetting().IniPath); }

  test::TempDir program;
  settings::SettingsStore settings;
};

TEST_F(Store, SwitchesStoreOneOrZeroAndWriteTheirKeyAtOnce) {
  struct Case {
    const char* name;
    std::function<bool(settings::SettingsStore&, bool)> operation;
    const char16_t* key;
    std::uint8_t settings::typSetting::*field;
  };
  const Case cases[] = {
      {"front", &settings::SettingsStore::SwitchFront, u"Front", &settings::typSetting::Front},
      {"names", &settings::SettingsStore::SwitchNames, u"NameCheck", &settings::typSetting::NameCheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool on : {true, false, true}) {
      EXPECT_TRUE(c.operation(settings, on));
      EXPECT_EQ(settings.gSetting().*c.field, on ? 1 : 0);
      EXPECT_EQ(Stored(c.key), on ? "1" : "0");
    }
  }
  // Neither switch writes any other key.
  EXPECT_EQ(Stored(u"Top"), "?");
  EXPECT_EQ(Stored(u"Font"), "?");
  EXPECT_EQ(Stored(u"Drive"), "C");
}

TEST_F(Store, RecordedLookReachesTheFileAtCloseWithThePosition) {
  settings.RecordLook({u"DejaVu Sans", true, false, 10.5, 0x563412, 0xEFCDAB});
  const settings::typSetting& recorded = settings.gSetting();
  EXPECT_EQ(recorded.Font, u"DejaVu Sans");
  EXPECT_EQ(recorded.Fore, u"5649426");
  EXPECT_EQ(recorded.Back, u"15715755");
  EXPECT_EQ(recorded.Bold, -1);
  EXPECT_EQ(recorded.Itar, 0);
  EXPECT_EQ(recorded.Size, 10);  // half to even
  EXPECT_EQ(Stored(u"Font"), "?");

  EXPECT_TRUE(settings.SaveAtClose(settings::WindowPlace{750, 1500.5f}));
  EXPECT_EQ(Stored(u"Top"), "750");
  EXPECT_EQ(Stored(u"Left"), "1500.5");
  EXPECT_EQ(Stored(u"Font"), "DejaVu Sans");
  EXPECT_EQ(Stored(u"Fore"), "5649426");
  EXPECT_EQ(Stored(u"Back"), "15715755");
  EXPECT_EQ(Stored(u"Bold"), "-1");
  EXPECT_EQ(Stored(u"Itar"), "0");
  EXPECT_EQ(Stored(u"Size"), "10");
  // The close saves neither switch nor the hand-edited keys.
  EXPECT_EQ(Stored(u"Front"), "1");
  EXPECT_EQ(Stored(u"Drive"), "C");
  EXPECT_EQ(Stored(u"NameCheck"), "?");
}

// A close without changes writes nothing it read: undecodable bytes (a CP932
// font name read in UTF-8), a number spelled otherwise than the close would
// write it and an empty value all stay byte for byte, through every close. Only
// a value that changed, or a key the file lacked or has lost since, is written.
TEST(StoreClose, KeepsEveryByteOfWhatTheUserDidNotChange) {
  platform::SetAnsiCodePage("UTF-8");
  test::TempDir program;
  const std::string file =
      "[Spacewarden]\r\nTop=0750\r\nLeft=+1500\r\nFont=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n"
      "Fore= 255\r\nBack=\r\nItar=-1\r\nBold=0\r\nSize=012\r\nDrive=\x82\xa0\r\n";
  program.Write("alice/Volumewarden.ini", file);
  for (int start = 0; start < 2; ++start) {
    settings::SettingsStore settings;
    ASSERT_TRUE(settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
    ASSERT_NE(settings.gSetting().Font.find(u'\uFFFD'), rt::Text::npos) << "the font name was decodable";
    EXPECT_TRUE(settings.SaveAtClose(std::nullopt));
    EXPECT_EQ(program.Read("alice/Volumewarden.ini"), file) << "close " << start;
  }

  // A changed look writes what changed, and what the file lacked; the rest keeps its bytes.
  program.Write("alice/Volumewarden.ini", "[Spacewarden]\r\nFont=\x82\x6c\x82\x72\r\nSize=012\r\n");
  settings::SettingsStore settings;
  ASSERT_TRUE(settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
  settings.RecordLook({settings.gSetting().Font, false, false, 12, 0, 0});
  EXPECT_TRUE(settings.SaveAtClose(std::nullopt));
  const std::string saved = program.Read("alice/Volumewarden.ini");
  EXPECT_NE(saved.find("Font=\x82\x6c\x82\x72\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Size=012\r\n"), std::string::npos) << saved;
  for (const char* written : {"Fore=0\r\n", "Back=0\r\n", "Bold=0\r\n", "Itar=0\r\n"}) {
    EXPECT_NE(saved.find(written), std::string::npos) << written << " in " << saved;
  }

  // A file removed while the widget ran gets every key again, position too.
  std::filesystem::remove(program.Path() / "alice/Volumewarden.ini");
  EXPECT_TRUE(settings.SaveAtClose(settings::WindowPlace{750, 1500}));
  const std::string anew = program.Read("alice/Volumewarden.ini");
  for (const char* written : {"Top=750\r\n", "Left=1500\r\n", "Font=", "Size=12\r\n", "Fore=0\r\n"}) {
    EXPECT_NE(anew.find(written), std::string::npos) << written << " in " << anew;
  }
  platform::SetAnsiCodePage("");
}

// The options dialog's drives: the eight keys in the file at once, read back
// at the next start as they were set, and no other key touched.
TEST_F(Store, DrivesSetupIsWrittenAtOnceAndReadBackAtTheNextStart) {
  const settings::DriveSettings drives{u"/,/home,C", u"システム,,データ", true, 15, 3, 1, false, u"/boot,/home"};
  EXPECT_TRUE(settings.SaveDrives(drives));
  EXPECT_EQ(Stored(u"Drive"), "/,/home,C");
  EXPECT_EQ(Stored(u"Name"), "システム,,データ");
  EXPECT_EQ(Stored(u"NameCheck"), "1");
  EXPECT_EQ(Stored(u"LowPercent"), "15");
  EXPECT_EQ(Stored(u"CriticalPercent"), "3");
  EXPECT_EQ(Stored(u"CriticalGB"), "1");
  EXPECT_EQ(Stored(u"Notify"), "0");
  EXPECT_EQ(Stored(u"Quiet"), "/boot,/home");
  EXPECT_EQ(Stored(u"Front"), "1");
  EXPECT_EQ(Stored(u"Top"), "?");

  settings::SettingsStore next;
  ASSERT_TRUE(next.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
  const settings::typSetting& read = next.gSetting();
  EXPECT_EQ(read.Drive, drives.Drive);
  EXPECT_EQ(read.Name, drives.Name);
  EXPECT_EQ(read.NameCheck, 1);
  EXPECT_EQ(read.LowPercent, 15);
  EXPECT_EQ(read.CriticalPercent, 3);
  EXPECT_EQ(read.CriticalGB, 1);
  EXPECT_EQ(read.Notify, 0);
  EXPECT_EQ(read.Quiet, drives.Quiet);
}

#ifndef _WIN32
// The close save waits for another writer at most its bound, which keeps the
// window's close within a second; then it says so and the file is untouched.
TEST_F(Store, CloseSaveUnderAHeldLockFailsWithinItsBoundAndSaysSo) {
  static_assert(settings::kCloseSaveLockWait <= std::chrono::seconds(1));
  const std::string before = program.Read("alice/Volumewarden.ini");
  const int held = ::open((File() + ".~new.tmp").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  settings.RecordLook({u"DejaVu Sans", true, false, 10, 1, 2});
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(settings.SaveAtClose(settings::WindowPlace{750, 1500}));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "spacewarden: 書き込みできません。 " + File() +
                ": another writer holds it, or the file beside it cannot be made\n");
  EXPECT_EQ(program.Read("alice/Volumewarden.ini"), before);
  ::close(held);
  EXPECT_TRUE(settings.SaveAtClose(settings::WindowPlace{750, 1500}));
}

// A switch or setup the user chose that cannot be written is told in the message box.
TEST_F(Store, SwitchThatCannotBeWrittenShowsTheMessage) {
  ASSERT_EQ(::chmod(File().c_str(), 0444), 0);
  const test::MessageCapture messages;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(settings.SwitchFront(false));
  // Beside the box, stderr names the file and why.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "spacewarden: 書き込みできません。 " + File() + ": it is read-only\n");
  EXPECT_FALSE(settings.SwitchNames(true));
  EXPECT_FALSE(settings.SaveDrives({u"C", u"System", true, 10, 5, 2, true, u""}));
  ASSERT_EQ(messages.Messages().size(), 3u);
  EXPECT_EQ(messages.Messages()[2].text, u"書き込みできません。");
  EXPECT_EQ(Stored(u"Name"), "?");
  EXPECT_EQ(settings.gSetting().Name, u"System");  // the record keeps the setup
  EXPECT_EQ(messages.Messages()[0].text, u"書き込みできません。");
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::Stop);
  EXPECT_EQ(Stored(u"Front"), "1");
  EXPECT_EQ(settings.gSetting().Front, 0);  // the record keeps the switch
}

// The eight keys of one close save as the file holds them, each with the number
// the save gave it; -1 when they are not all of one save.
int SaveInTheFile(const ini::cIniFile& ini) {
  ini::cIniFile file = ini;
  const rt::Text top = file.GetString(u"Top", u"?");
  const rt::Text expected[] = {top, top, u"F" + top, top, top};
  const rt::Text found[] = {file.GetString(u"Left", u"?"), file.GetString(u"Size", u"?"), file.GetString(u"Font", u"?"),
                            file.GetString(u"Fore", u"?"), file.GetString(u"Back", u"?")};
  for (std::size_t i = 0; i < std::size(found); ++i) {
    if (found[i] != expected[i]) return -1;
  }
  return top == u"?" ? 0 : std::stoi(rt::Utf8(top));
}

// A start whose settings file is reached through another account's link is
// refused with the message, and the file behind the link is left alone.
TEST(StoreStart, SettingsFileBehindAnotherAccountsLinkIsRefused) {
  if (::geteuid() != 0) SW_SKIP(test::Lack::kRoot, "a link of another account needs root to make");
  const test::TempDir program;
  program.Write("elsewhere/Volumewarden.ini", "[Spacewarden]\r\nFront=1\r\n");
  const std::filesystem::path link = program.Path() / "alice";
  std::filesystem::create_directory_symlink(program.Path() / "elsewhere", link);
  ASSERT_EQ(::lchown(link.c_str(), 4343, 4343), 0);
  const test::MessageCapture messages;
  settings::SettingsStore settings;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, u"書き込みできません。");
  EXPECT_NE(said.find("spacewarden: 書き込みできません。 " + (link / "Volumewarden.ini").string() +
                      ": the way to it is not the user's own"),
            std::string::npos)
      << said;
  EXPECT_EQ(program.Read("elsewhere/Volumewarden.ini"), "[Spacewarden]\r\nFront=1\r\n");
}

// A settings file too big to be a settings file starts at once with the
// defaults, says so, and is left as it is.
TEST(StoreStart, SettingsFileBeyondTheBoundStartsWithTheDefaultsAndSaysSo) {
  const test::TempDir program;
  const std::filesystem::path file = program.Write("alice/Volumewarden.ini", "[Spacewarden]\r\nFront=1\r\n");
  std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
  ::testing::internal::CaptureStderr();
  settings::SettingsStore settings;
  EXPECT_TRUE(settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "spacewarden: 書き込みできません。 " + file.string() +
                ": it is not read (it is larger than 1048576 bytes), so the defaults are used\n");
  EXPECT_EQ(settings.gSetting().Front, 0);
  EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{1} << 30);
}

// A settings file of the user's whose group the user is no member of (as
// `sudo cp` leaves it) starts, and the start says that no save will keep it;
// a file whose group a save keeps starts without a word.
TEST(StoreStart, SettingsFileWhoseGroupNoSaveCanKeepIsSaidAtTheStart) {
  SW_SKIP_WITHOUT_ANOTHER_ACCOUNT();
  for (const gid_t group : {gid_t{0}, gid_t{test::kOtherUid}}) {
    const test::TempDir program;
    program.Write("alice/Volumewarden.ini", "[Spacewarden]\r\nFront=1\r\n");
    ::chmod(program.Path().c_str(), 0755);
    for (const char* entry : {"alice", "alice/Volumewarden.ini"}) {
      ASSERT_EQ(::chown((program.Path() / entry).c_str(), test::kOtherUid, group), 0);
    }
    const std::string file = (program.Path() / "alice/Volumewarden.ini").string();
    const pid_t child = test::StartAsAnotherAccount(
        [] {},
        [&] {
          ::testing::internal::CaptureStderr();
          settings::SettingsStore settings;
          const bool started = settings.Load(rt::FromUtf8(program.Path().string()), FindsAlice);
          const std::string said = ::testing::internal::GetCapturedStderr();
          const std::string expected = group == 0
                                           ? "spacewarden: 書き込みできません。 " + file +
                                                 ": its owner or group (65534:0) cannot be kept by a save, so every "
                                                 "save of it will fail\n"
                                           : "";
          return started && settings.gSetting().Front == 1 && said == expected ? 0 : 1;
        });
    EXPECT_EQ(test::ExitCodeOf(child), 0) << "group " << group;
  }
}

TEST_F(Store, CloseSaveKilledLeavesTheWholeOldOrTheWholeNewSet) {
  ASSERT_TRUE(settings.SaveAtClose(settings::WindowPlace{0, 0}));
  int last = 0;
  for (int round = 0; round < 300; ++round) {
    const int got = test::KillDuringWrites(round, [&](int i) {
      // Every key of save n holds n (the font "Fn"), a size up to 30,000 points too.
      const int save = round * 100 + 1 + i;
      settings.RecordLook({u"F" + rt::FromUtf8(std::to_string(save)), false, false, static_cast<double>(save),
                           static_cast<std::uint32_t>(save), static_cast<std::uint32_t>(save)});
      return settings.SaveAtClose(settings::WindowPlace{static_cast<float>(save), static_cast<float>(save)});
    });
    ASSERT_GT(got, 0) << "round " << round;
    const int saved = SaveInTheFile(settings.clsIni());
    ASSERT_GE(saved, last) << "round " << round << ":\n" << program.Read("alice/Volumewarden.ini");
    last = saved;
  }
  EXPECT_EQ(Stored(u"Drive"), "C");
}
#endif

}  // namespace
