// The drives' part of the options dialog: rows from the panel's drives and the
// settings, and the settings' lists the edited rows give, in the file's form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/drive_setup.h"

namespace {

using dialogs::DriveRow;
using dialogs::DriveSetup;

// The values after the letter are the same for each drive, as these tests compare rows and lists
// that do not show them.
std::vector<drives::Drive> Drives(std::initializer_list<const char16_t*> letters) {
  std::vector<drives::Drive> drives;
  for (const char16_t* letter : letters) drives.push_back({letter, true, 1e9, 2e9});
  return drives;
}

// The lists are comma-separated, and a name belongs to the drive at the same position. The other
// fields keep typSetting's defaults unless a test sets them.
settings::typSetting Setting(const char16_t* drive, const char16_t* name, const char16_t* quiet = u"") {
  settings::typSetting setting;
  setting.Drive = drive;
  setting.Name = name;
  setting.Quiet = quiet;
  return setting;
}

// The lists are in another order than the panel: "/media/usb" pairs with "USB" and "/" with
// "システム". "/gone" stands in the file but not on the panel, so it gives no row.
TEST(DriveSetup, RowsFollowThePanelsDrivesWithTheirNamesAndQuietMarks) {
  settings::typSetting setting = Setting(u"/media/usb,/,/gone", u"USB,システム", u"/boot,/gone");
  setting.NameCheck = 2;  // any other value than 1 is off
  setting.LowPercent = 12;
  setting.Notify = 0;
  const DriveSetup setup = dialogs::SetupFromSettings(Drives({u"/", u"/boot", u"/media/usb"}), setting);
  EXPECT_EQ(setup.rows,
            (std::vector<DriveRow>{{u"/", u"システム", false}, {u"/boot", u"", true}, {u"/media/usb", u"USB", false}}));
  // 5 and 2 are the defaults, as the test sets neither threshold; 12 is the one it sets.
  EXPECT_EQ(setup.switches, (dialogs::DriveSwitches{false, 12, 5, 2, false}));
}

// The first three lists are the file's, the rows are what the user left in the dialog, and the
// saved lists are the expected result. Listed drives keep their position, since moving one would
// pair it with another's name. So "C,D" with "Sys" plus a new name for E becomes "C,D,E" with
// "Sys,,Ext", where the empty item holds D's place.
TEST(DriveSetup, EditedRowsGoIntoTheListsInTheFilesForm) {
  struct Case {
    const char* what;
    const char16_t* drive;
    const char16_t* name;
    const char16_t* quiet;
    std::vector<DriveRow> rows;
    const char16_t* savedDrive;
    const char16_t* savedName;
    const char16_t* savedQuiet;
  };
  const Case cases[] = {
      {"first names on a bare file",
       u"",
       u"",
       u"",
       {{u"C", u"System", false}, {u"D", u"Data", true}},
       u"C,D",
       u"System,Data",
       u"D"},
      {"a listed drive renamed in its place",
       u"D,C",
       u"Old,Sys",
       u"",
       {{u"C", u"Sys", false}, {u"D", u"New", false}},
       u"D,C",
       u"New,Sys",
       u""},
      {"drives not shown keep their items", u"E,C", u"Stick,Sys", u"E", {{u"C", u"", false}}, u"E,C", u"Stick,", u"E"},
      {"a drive without a name is not added",
       u"C",
       u"Sys",
       u"",
       {{u"C", u"Sys", false}, {u"/mnt", u"", true}},
       u"C",
       u"Sys",
       u"/mnt"},
      {"a new name after a list with fewer names",
       u"C,D",
       u"Sys",
       u"",
       {{u"E", u"Ext", false}},
       u"C,D,E",
       u"Sys,,Ext",
       u""},
      {"a comma cannot be held by a name", u"", u"", u"", {{u"/", u"a,b", false}}, u"/", u"ab", u""},
      {"nothing changed, nothing added",
       u"C,D",
       u"Sys",
       u"D",
       {{u"C", u"Sys", false}, {u"D", u"", true}},
       u"C,D",
       u"Sys",
       u"D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const settings::typSetting setting = Setting(c.drive, c.name, c.quiet);
    // The switches are the same in each case, as only the three lists are compared here.
    const settings::DriveSettings saved = dialogs::SettingsFromSetup({c.rows, {true, 10, 5, 2, true}}, setting);
    EXPECT_EQ(saved.Drive, c.savedDrive);
    EXPECT_EQ(saved.Name, c.savedName);
    EXPECT_EQ(saved.Quiet, c.savedQuiet);
  }
}

// Percentages end at 0 and 100: -1 gives 0 and 101 gives 100. The gigabytes end at 32767, the
// largest value of the 16-bit field, so 40000 does not wrap to a negative number. Values on an end
// stay as they are.
TEST(DriveSetup, ThresholdsOutsideTheirRangeTakeTheNearestEnd) {
  struct Case {
    int low, critical, gb;
    std::int16_t savedLow, savedCritical, savedGB;
  };
  const Case cases[] = {{15, 3, 1, 15, 3, 1}, {-1, 101, 40000, 0, 100, 32767}, {100, 0, 0, 100, 0, 0}};
  for (const Case& c : cases) {
    const settings::DriveSettings saved =
        dialogs::SettingsFromSetup({{}, {false, c.low, c.critical, c.gb, false}}, settings::typSetting{});
    EXPECT_EQ(saved.lowPercent, c.savedLow);
    EXPECT_EQ(saved.criticalPercent, c.savedCritical);
    EXPECT_EQ(saved.criticalGB, c.savedGB);
  }
}

// Loading and saving without an edit must not tidy the lists. Name stays "Sys" although D has no
// item in it, and X stays in Quiet although the panel does not show it.
TEST(DriveSetup, ASetupLeftAsLoadedGivesTheSettingsAsTheyAre) {
  settings::typSetting setting = Setting(u"C,D", u"Sys", u"D,X");
  setting.NameCheck = 1;
  const DriveSetup setup = dialogs::SetupFromSettings(Drives({u"C", u"D"}), setting);
  EXPECT_EQ(dialogs::SettingsFromSetup(setup, setting), dialogs::CurrentDriveSettings(setting));
}

}  // namespace
