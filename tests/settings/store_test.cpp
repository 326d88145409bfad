// The settings store's operations: what each changes in the record, and when
// the file receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ini/cIniFile.h"
#include "settings/settings_store.h"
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
    cIniFile file;
    file.FileName(settings.gSetting().IniPath);
    file.Section(u"Spacewarden");
    return rt::Utf8(file.GetString(key, u"?"));
  }

  test::TempDir program;
  SettingsStore settings;
};

TEST_F(Store, SwitchesStoreOneOrZeroAndWriteTheirKeyAtOnce) {
  struct Case {
    const char* name;
    std::function<void(SettingsStore&, bool)> operation;
    const char16_t* key;
    std::uint8_t typSetting::*field;
  };
  const Case cases[] = {
      {"front", &SettingsStore::SwitchFront, u"Front", &typSetting::Front},
      {"names", &SettingsStore::SwitchNames, u"NameCheck", &typSetting::NameCheck},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool on : {true, false, true}) {
      c.operation(settings, on);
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
  const typSetting& recorded = settings.gSetting();
  EXPECT_EQ(recorded.Font, u"DejaVu Sans");
  EXPECT_EQ(recorded.Fore, u"5649426");
  EXPECT_EQ(recorded.Back, u"15715755");
  EXPECT_EQ(recorded.Bold, -1);
  EXPECT_EQ(recorded.Itar, 0);
  EXPECT_EQ(recorded.Size, 10);  // half to even
  EXPECT_EQ(Stored(u"Font"), "?");

  settings.SaveAtClose(WindowPlace{750, 1500.5f});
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

}  // namespace
