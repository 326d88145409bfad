#include <gtest/gtest.h>

#include <string>

#include "ini/cIniFile.h"
#include "settings/settings.h"
#include "tests/support/temp_dir.h"

namespace {

// A settings file in `folder` holding `lines` below its section header, opened at that section.
ini::cIniFile SettingsFile(test::TempDir& folder, const std::string& lines) {
  folder.Write("Volumewarden.ini", "[Spacewarden]\r\n" + lines);
  ini::cIniFile ini;
  ini.FileName(rt::FromUtf8((folder.Path() / "Volumewarden.ini").string()));
  ini.Section(u"Spacewarden");
  return ini;
}

TEST(SaveWindowSettings, WritesPositionFontColoursAndStyleInTheirFileForm) {
  test::TempDir folder;
  ini::cIniFile ini = SettingsFile(folder, "Front=1\r\n");

  settings::typSetting setting;
  setting.Back = u"16744576";
  setting.Itar = -1;
  setting.Size = 11;
  EXPECT_TRUE(settings::SaveWindowSettings(ini, setting, settings::SettingsAsRead{},
                                           settings::WindowPlace{1500.5f, 300.0f}, std::chrono::seconds(1)));

  EXPECT_EQ(ini.GetString(u"Top", u"?"), u"1500.5");
  EXPECT_EQ(ini.GetString(u"Left", u"?"), u"300");
  EXPECT_EQ(ini.GetString(u"Back", u"?"), u"16744576");
  EXPECT_EQ(ini.GetString(u"Itar", u"?"), u"-1");
  EXPECT_EQ(ini.GetString(u"Bold", u"?"), u"0");
  EXPECT_EQ(ini.GetString(u"Size", u"?"), u"11");
  EXPECT_EQ(ini.GetString(u"Front", u"?"), u"1");
  // Empty texts are written as keys with an empty value.
  std::vector<rt::Text> lines;
  ini.EnumSectionString(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"Font="), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), u"Fore="), lines.end());
}

// A window that cannot know its position leaves the stored one as it was.
TEST(SaveWindowSettings, WithoutAPlaceKeepsTheStoredPosition) {
  test::TempDir folder;
  ini::cIniFile ini = SettingsFile(folder, "Top=1061\r\nLeft=12000\r\n");
  settings::typSetting setting;
  setting.Size = 11;
  EXPECT_TRUE(
      settings::SaveWindowSettings(ini, setting, settings::SettingsAsRead{}, std::nullopt, std::chrono::seconds(1)));
  EXPECT_EQ(ini.GetString(u"Top", u"?"), u"1061");
  EXPECT_EQ(ini.GetString(u"Left", u"?"), u"12000");
  EXPECT_EQ(ini.GetString(u"Size", u"?"), u"11");
}

}  // namespace
