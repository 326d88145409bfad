// The menu's owner window and the About box it doubles as.
#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "dialogs/about_texts.h"
#include "dialogs/qt/context_menu.h"
#include "dialogs/about.h"
#include "dialogs/menu.h"
#include "dialogs/qt/frmVer.h"
#include "platform/qt/shell.h"
#include "tests/support/message_capture.h"
#include "window/qt/look.h"
#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace {

// The About entry shows the box, as the program does; the other commands go nowhere.
class AboutOnly final : public dialogs::MenuCommands {
 public:
  explicit AboutOnly(dialogs::About& about) : about_(about) {}
  void FrontChosen(bool) override {}
  void NamesSwitched(bool) override {}
  void UsageChosen() override {}
  void AboutChosen() override { about_.ShowAbout(); }
  void OptionsChosen() override {}
  void ExitChosen() override {}

 private:
  dialogs::About& about_;
};

// A loaded frmVer over the menu's and the About box's cores.
class FrmVerTest : public ::testing::Test {
 protected:
  // The cores are loaded here and not earlier because box is both the menu's view and the About
  // box's, and must be built first. It takes the two cores by reference, so they are declared
  // before it and outlive it.
  FrmVerTest() {
    menu.Form_Load(box);
    aboutCore.Form_Load(box);
  }

  dialogs::About aboutCore{[] {}};
  AboutOnly commands{aboutCore};
  dialogs::Menu menu{commands};
  dialogs::qt::frmVer box{menu, aboutCore};
};

// Hidden entries are left out, and a separator counts as "-", as in the design table.
QStringList VisibleCaptions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* entry : menu.actions())
    if (entry->isVisible()) captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
  return captions;
}

// The box as its form designs it, in twips: the icon at 525, 525 (480 square),
// the three lines from 1620 twips, OK at 4935, 315 (1470 x 315), the address
// in blue, under the caption "バージョン情報".
TEST_F(FrmVerTest, TheAboutBoxIsAsDesigned) {
  // The expected places go through the same conversion as the window, with the scale of the
  // current screen, so the test holds at different resolutions.
  const auto pixels = [](double twips) { return window::twips::ToPixels(twips, window::qt::ScreenTwipsPerPixel()); };
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("バージョン情報"));
  EXPECT_EQ(box.Image1->geometry(), QRect(pixels(525), pixels(525), pixels(480), pixels(480)));
  EXPECT_EQ(box.lblTitle->pos(), QPoint(pixels(1620), pixels(315)));
  EXPECT_EQ(box.lblCopy->pos(), QPoint(pixels(1620), pixels(675)));
  EXPECT_EQ(box.lblAdo->pos(), QPoint(pixels(1620), pixels(1050)));
  EXPECT_EQ(box.btnEnd->geometry(), QRect(pixels(4935), pixels(315), pixels(1470), pixels(315)));
  EXPECT_EQ(box.btnEnd->text(), QStringLiteral("OK"));
  // ForeColor puts blue in the high byte, so 0xFF0000 is blue here and not red.
  EXPECT_EQ(window::qt::ForeColor(*box.lblAdo), 0xFF0000u);
}

// menName is part of the menu although VisibleCaptions leaves it out, so its text and its check
// mark are checked directly. The box itself must stay hidden: loading it for its menu does not
// show the About window.
TEST_F(FrmVerTest, MenuShowsSixLinesAndKeepsTheDriveNamesEntryHidden) {
  dialogs::qt::frmVer& owner = box;
  EXPECT_FALSE(owner.isVisible());
  EXPECT_EQ(owner.Menu->title(), QString::fromUtf8("ショートカットメユー"));
  EXPECT_EQ(VisibleCaptions(*owner.Menu),
            QStringList({QString::fromUtf8("最前面表示(&Z)"), QStringLiteral("-"),
                         QString::fromUtf8("使用状況(&U)..."), QString::fromUtf8("バージョン情報(&A)..."),
                         QString::fromUtf8("オプション(&O)"), QString::fromUtf8("終了(&X)")}));
  EXPECT_EQ(owner.Menu->menName->text(), QString::fromUtf8("名称表示"));
  EXPECT_FALSE(owner.Menu->menName->isVisible());
  EXPECT_TRUE(owner.Menu->menName->isCheckable());
  EXPECT_TRUE(owner.Menu->menFront->isCheckable());
  EXPECT_FALSE(owner.Menu->menName->isChecked());
  EXPECT_FALSE(owner.Menu->menFront->isChecked());
}

// About is chosen twice on purpose: the second choice must reuse the window. Counting the visible
// top-level windows by their title would find a second one if it were made. After OK the mark set
// before is still there, since the box is hidden and not destroyed.
TEST_F(FrmVerTest, AboutShowsOneWindowWithTheBuildTexts) {
  dialogs::qt::frmVer& about = box;
  about.Menu->menVer->trigger();
  about.Menu->menVer->trigger();
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("バージョン情報"));
  EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Spacewarden ver1.1"));
  EXPECT_EQ(about.lblCopy->text(), QString::fromStdU16String(dialogs::CopyrightLine()));
  EXPECT_EQ(about.lblAdo->text(), QString::fromStdU16String(dialogs::HomePageAddress()));
  EXPECT_FALSE(about.lblCopy->text().isEmpty());
  EXPECT_TRUE(about.lblAdo->text().startsWith(QStringLiteral("http")));

  int aboutWindows = 0;
  for (const QWidget* shown : QApplication::topLevelWidgets())
    if (shown->isVisible() && shown->windowTitle() == about.windowTitle()) ++aboutWindows;
  EXPECT_EQ(aboutWindows, 1);

  // OK hides the same window; the menu and its marks live on.
  menu.SetChecked(dialogs::MenuEntry::menFront, true);
  about.btnEnd->click();
  EXPECT_FALSE(about.isVisible());
  EXPECT_TRUE(about.Menu->menFront->isChecked());
}

// The address has a space, "?" and "&", so any escaping or trimming on the way to the desktop
// would show. The right click comes first and must open nothing; the single recorded call is then
// the left one's.
TEST_F(FrmVerTest, LinkLooksLikeOneAndHandsItsExactTextToTheDesktop) {
  dialogs::qt::frmVer& about = box;
  about.ShowBox();
  EXPECT_EQ(about.lblAdo->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(about.lblAdo->font().underline());
  EXPECT_EQ(about.lblAdo->cursor().shape(), Qt::PointingHandCursor);

  std::vector<std::pair<QWidget*, QString>> opened;
  const auto previous = platform::qt::SetShellOpenHandler([&](QWidget* owner, const QString& target) {
    opened.emplace_back(owner, target);
    return true;
  });
  test::MessageCapture messages;
  about.lblAdo->setText(QStringLiteral("https://example.test/a b?x=1&y=2"));
  QTest::mouseClick(about.lblAdo, Qt::RightButton);
  QTest::mouseClick(about.lblAdo, Qt::LeftButton);
  // The handler is put back before the checks, because it refers to local variables and a failing
  // ASSERT leaves the test at once.
  platform::qt::SetShellOpenHandler(previous);

  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, &about);
  EXPECT_EQ(opened[0].second, QStringLiteral("https://example.test/a b?x=1&y=2"));
  EXPECT_TRUE(about.isVisible());
  EXPECT_TRUE(messages.Messages().empty());
}

// Nothing on the desktop opens addresses: the box says so, with the address.
TEST_F(FrmVerTest, ALinkNothingCanOpenIsReportedWithItsAddress) {
  dialogs::qt::frmVer& about = box;
  about.ShowBox();
  const auto previous = platform::qt::SetShellOpenHandler([](QWidget*, const QString&) { return false; });
  test::MessageCapture messages;
  QTest::mouseClick(about.lblAdo, Qt::LeftButton);
  platform::qt::SetShellOpenHandler(previous);

  ASSERT_EQ(messages.Messages().size(), 1u);
  const rt::Text address = about.lblAdo->text().toStdU16String();
  EXPECT_EQ(messages.Messages()[0].text, u"ホームページを開けませんでした。\n" + address);
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::None);
  EXPECT_TRUE(about.isVisible());
}

// The box has no task button: one the window manager minimised comes back
// whole when About is chosen again.
TEST_F(FrmVerTest, AMinimisedAboutBoxOpenedAgainIsShownAndNotMinimised) {
  dialogs::qt::frmVer& about = box;
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
  about.ShowBox();
  about.showMinimized();
  ASSERT_TRUE(about.isMinimized());
  about.Menu->menVer->trigger();
  EXPECT_TRUE(about.isVisible());
  EXPECT_FALSE(about.isMinimized());
}

// The toolkit's own flip of a check mark is taken back: the core decides it.
TEST_F(FrmVerTest, TheMarksAreTheCoresAndTheEntriesShowThem) {
  box.Menu->menName->trigger();
  EXPECT_TRUE(menu.Checked(dialogs::MenuEntry::menName));
  EXPECT_TRUE(box.Menu->menName->isChecked());
  box.Menu->menFront->trigger();
  EXPECT_FALSE(menu.Checked(dialogs::MenuEntry::menFront)) << "only the switch sets this mark";
  EXPECT_FALSE(box.Menu->menFront->isChecked());
}

}  // namespace
