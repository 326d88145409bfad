#include <gtest/gtest.h>

#include "ini/cIniFile.h"
#include "panel/qt/frmMain.h"
#include "tests/support/qt/loaded_panel.h"
#include "tests/support/table_drives.h"
#include "window/qt/look.h"
#include "window/twips.h"

namespace {

using MainWindow = test::LoadedPanel;

TEST_F(MainWindow, StoredPositionIsRestoredInTwips) {
  PrepareSettings("Top=1500\r\nLeft=3000\r\n");
  panel::qt::frmMain& form = Load();
  const double tpp = form.TwipsPerPixel();
  EXPECT_EQ(form.x(), static_cast<int>(3000 / tpp));
  EXPECT_EQ(form.y(), static_cast<int>(1500 / tpp));
  EXPECT_TRUE(form.isVisible());
}

// An edge that cannot be applied (not a number, or beyond any screen coordinate)
// keeps the platform's placement; the other edge is restored.
TEST_F(MainWindow, PositionThatCannotBeAppliedKeepsThePlatformsPlacementOfThatEdge) {
  test::TableDriveSource noDrives;
  panel::MainWindow idle(*settings, noDrives, requests);
  const int defaultTop = panel::qt::frmMain(idle).y();
  for (const char* top : {"abc", "1e30", "-3e38"}) {
    SCOPED_TRACE(top);
    PrepareSettings(std::string("Top=") + top + "\r\nLeft=1500\r\n");
    panel::qt::frmMain& form = Load();
    EXPECT_EQ(form.y(), defaultTop);
    EXPECT_EQ(form.x(), static_cast<int>(1500 / form.TwipsPerPixel()));
    window->close();
  }
}

// Before its load, the window is as its form designs it: 2685 x 1920 twips
// under the caption "Spacewarden", light blue, its frame 2040 x 2010 twips from
// 90 twips above its top, and every line "Label1"; the frame is "frm", the
// lines "lbl(0)" to "lbl(25)".
TEST_F(MainWindow, ANewWindowIsAsDesigned) {
  test::TableDriveSource noDrives;
  panel::MainWindow idle(*settings, noDrives, requests);
  panel::qt::frmMain form(idle);
  const auto pixels = [&](double twips) { return window::twips::ToPixels(twips, form.TwipsPerPixel()); };
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Spacewarden"));
  EXPECT_EQ(form.size(), QSize(pixels(2685), pixels(1920)));
  EXPECT_EQ(form.frm->geometry(), QRect(0, pixels(-90), pixels(2040), pixels(2010)));
  EXPECT_EQ(window::qt::BackColor(form), 0xFF8080u);
  EXPECT_EQ(window::qt::BackColor(*form.frm), 0xFF8080u);
  for (panel::qt::DriveLine* label : form.lbl) EXPECT_EQ(label->Caption(), QStringLiteral("Label1"));
  EXPECT_EQ(form.frm->objectName(), QStringLiteral("frm"));
  EXPECT_EQ(form.lbl[3]->objectName(), QStringLiteral("lbl(3)"));
}

TEST_F(MainWindow, FirstRunLooksWhiteOnLightBlueAndStoredColoursRestyleTheLines) {
  panel::qt::frmMain& first = Load();
  for (panel::qt::DriveLine* label : first.lbl) {
    EXPECT_EQ(window::qt::ForeColor(*label), 0xFFFFFFu);
    EXPECT_EQ(window::qt::BackColor(*label), 0xFF8080u);
  }
  EXPECT_EQ(window::qt::BackColor(*first.frm), 0xFF8080u);
  window->close();

  PrepareSettings("Fore=255\r\nBack=65280\r\nBold=-1\r\nSize=14\r\n");
  panel::qt::frmMain& styled = Load();
  for (panel::qt::DriveLine* label : styled.lbl) {
    EXPECT_EQ(window::qt::ForeColor(*label), 0x0000FFu);
    EXPECT_EQ(window::qt::BackColor(*label), 0x00FF00u);
    EXPECT_TRUE(label->font().bold());
    EXPECT_FALSE(label->font().italic());
    EXPECT_EQ(label->font().pointSize(), 14);
  }
  EXPECT_EQ(window::qt::BackColor(*styled.frm), 0x00FF00u);
  EXPECT_EQ(window::qt::BackColor(styled), 0xFF8080u);  // the window's own colour never changes
  window->close();

  // A colour that is no number, or a number that is no colour, leaves the first look.
  for (const std::string stored : {"abc", "-1", "16777216", "4294967296"}) {
    PrepareSettings("Fore=" + stored + "\r\nBack=" + stored + "\r\n");
    panel::qt::frmMain& refused = Load();
    EXPECT_EQ(window::qt::ForeColor(*refused.lbl[0]), 0xFFFFFFu) << stored;
    EXPECT_EQ(window::qt::BackColor(*refused.lbl[0]), 0xFF8080u) << stored;
    EXPECT_EQ(window::qt::BackColor(*refused.frm), 0xFF8080u) << stored;
    window->close();
  }
}

TEST_F(MainWindow, CloseWritesPositionFontColoursAndStyle) {
  PrepareSettings("Font=VL Gothic\r\nBack=16744576\r\nItar=-1\r\nSize=12\r\n");
  panel::qt::frmMain& form = Load();
  ASSERT_EQ(form.TwipsPerPixel(), 15.0);  // the offscreen screen has 96 dots per inch
  form.Move(1500, 750);
  form.close();
  // A close from outside ends the program like Exit, once the settings are written.
  EXPECT_EQ(requests.unloads, 1);
  window.reset();

  ini::cIniFile ini = SettingsFile();
  EXPECT_EQ(ini.GetString(u"Left", u"?"), u"1500");
  EXPECT_EQ(ini.GetString(u"Top", u"?"), u"750");
  EXPECT_EQ(ini.GetString(u"Font", u"?"), u"VL Gothic");
  EXPECT_EQ(ini.GetString(u"Back", u"?"), u"16744576");
  EXPECT_EQ(ini.GetString(u"Fore", u"?"), u"?");  // written empty, read back as the default
  EXPECT_EQ(ini.GetString(u"Itar", u"?"), u"-1");
  EXPECT_EQ(ini.GetString(u"Bold", u"?"), u"0");
  EXPECT_EQ(ini.GetString(u"Size", u"?"), u"12");
}

}  // namespace
