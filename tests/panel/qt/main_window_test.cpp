#include <gtest/gtest.h>

#include "app/mSubMain.h"
#include "dialogs/qt/frmVer.h"
#include "ini/cIniFile.h"
#include "panel/qt/frmMain.h"
#include "panel/qt/look.h"
#include "tests/support/qt/loaded_panel.h"

namespace {

using MainWindow = test::LoadedPanel;

TEST_F(MainWindow, StoredPositionIsRestoredInTwips) {
  gSetting.Top = u"1500";
  gSetting.Left = u"3000";
  frmMain& form = Load();
  const double tpp = form.TwipsPerPixel();
  EXPECT_EQ(form.x(), static_cast<int>(3000 / tpp));
  EXPECT_EQ(form.y(), static_cast<int>(1500 / tpp));
  EXPECT_FLOAT_EQ(form.Left(), 3000.0f);
  EXPECT_TRUE(form.isVisible());
}

// An edge that cannot be applied (not a number, or beyond any screen coordinate)
// keeps the platform's placement; the other edge is restored.
TEST_F(MainWindow, PositionThatCannotBeAppliedKeepsThePlatformsPlacementOfThatEdge) {
  const int defaultTop = frmMain().y();
  for (const char16_t* top : {u"abc", u"1e30", u"-3e38"}) {
    SCOPED_TRACE(rt::Utf8(top));
    gSetting.Top = top;
    gSetting.Left = u"1500";
    frmMain& form = Load();
    EXPECT_EQ(form.y(), defaultTop);
    EXPECT_FLOAT_EQ(form.Left(), 1500.0f);
    window->close();
  }
}

TEST_F(MainWindow, FirstRunLooksWhiteOnLightBlueAndStoredColoursRestyleTheLines) {
  frmMain& first = Load();
  for (QLabel* label : first.lbl) {
    EXPECT_EQ(ForeColor(*label), 0xFFFFFFu);
    EXPECT_EQ(BackColor(*label), 0xFF8080u);
  }
  EXPECT_EQ(BackColor(*first.frm), 0xFF8080u);
  window->close();

  gSetting.Fore = u"255";
  gSetting.Back = u"65280";
  gSetting.Bold = -1;
  gSetting.Size = 14;
  frmMain& styled = Load();
  for (QLabel* label : styled.lbl) {
    EXPECT_EQ(ForeColor(*label), 0x0000FFu);
    EXPECT_EQ(BackColor(*label), 0x00FF00u);
    EXPECT_TRUE(label->font().bold());
    EXPECT_FALSE(label->font().italic());
    EXPECT_EQ(label->font().pointSize(), 14);
  }
  EXPECT_EQ(BackColor(*styled.frm), 0x00FF00u);
  EXPECT_EQ(BackColor(styled), 0xFF8080u);  // the window's own colour never changes
  window->close();

  // A colour that is no number, or a number that is no colour, leaves the first look.
  for (const char16_t* stored : {u"abc", u"-1", u"16777216", u"4294967296"}) {
    gSetting.Fore = stored;
    gSetting.Back = stored;
    frmMain& refused = Load();
    EXPECT_EQ(ForeColor(*refused.lbl[0]), 0xFFFFFFu) << rt::Utf8(stored);
    EXPECT_EQ(BackColor(*refused.lbl[0]), 0xFF8080u) << rt::Utf8(stored);
    EXPECT_EQ(BackColor(*refused.frm), 0xFF8080u) << rt::Utf8(stored);
    window->close();
  }
}

TEST_F(MainWindow, CloseWritesPositionFontColoursAndStyle) {
  gSetting.Font = u"VL Gothic";
  gSetting.Back = u"16744576";
  gSetting.Itar = -1;
  gSetting.Size = 12;
  frmMain& form = Load();
  ASSERT_EQ(form.TwipsPerPixel(), 15.0);  // the offscreen screen has 96 dots per inch
  form.Move(1500, 750);
  ASSERT_TRUE(frmVer::IsLoaded());  // the z-order step loaded the menu's window
  form.close();
  // A close from outside ends the program like Exit: every other window goes too.
  EXPECT_FALSE(frmVer::IsLoaded());
  window.reset();

  cIniFile& ini = *clsIni;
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
