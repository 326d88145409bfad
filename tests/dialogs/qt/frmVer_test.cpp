// The menu's owner window and the About box it doubles as.
#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/about_texts.h"
#include "dialogs/qt/context_menu.h"
#include "dialogs/qt/menu_window.h"
#include "platform/qt/shell.h"
#include "tests/support/message_capture.h"

namespace {

// Each test starts without a loaded window and leaves none behind.
class FrmVerTest : public ::testing::Test {
 protected:
  void TearDown() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  MenuWindow menus;
};

QStringList VisibleCaptions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* entry : menu.actions())
    if (entry->isVisible()) captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
  return captions;
}

TEST_F(FrmVerTest, MenuShowsFiveLinesAndKeepsTheDriveNamesEntryHidden) {
  frmVer& owner = menus.Instance();
  EXPECT_FALSE(owner.isVisible());
  EXPECT_EQ(owner.Menu->title(), QString::fromUtf8("ショートカットメユー"));
  EXPECT_EQ(VisibleCaptions(*owner.Menu),
            QStringList({QString::fromUtf8("最前面表示(&Z)"), QStringLiteral("-"),
                         QString::fromUtf8("バージョン情報(&A)..."), QString::fromUtf8("オプション(&O)"),
                         QString::fromUtf8("終了(&X)")}));
  EXPECT_EQ(owner.Menu->menName->text(), QString::fromUtf8("名称表示"));
  EXPECT_FALSE(owner.Menu->menName->isVisible());
  EXPECT_TRUE(owner.Menu->menName->isCheckable());
  EXPECT_TRUE(owner.Menu->menFront->isCheckable());
  EXPECT_FALSE(owner.Menu->menName->isChecked());
  EXPECT_FALSE(owner.Menu->menFront->isChecked());
}

TEST_F(FrmVerTest, AboutShowsOneWindowWithTheBuildTexts) {
  frmVer& about = menus.Instance();
  about.Menu->menVer->trigger();
  about.Menu->menVer->trigger();
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(&menus.Instance(), &about);
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("バージョン情報"));
  EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Spacewarden ver1.1"));
  EXPECT_EQ(about.lblCopy->text(), QString::fromStdU16String(dialogs::CopyrightLine()));
  EXPECT_EQ(about.lblAdo->text(), QString::fromStdU16String(dialogs::HomePageAddress()));
  EXPECT_FALSE(about.lblCopy->text().isEmpty());
  EXPECT_TRUE(about.lblAdo->text().startsWith(QStringLiteral("http")));

  int aboutWindows = 0;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowTitle() == about.windowTitle()) ++aboutWindows;
  EXPECT_EQ(aboutWindows, 1);

  // OK hides the same window; the menu and its marks live on.
  about.Menu->menFront->setChecked(true);
  about.btnEnd->click();
  EXPECT_FALSE(about.isVisible());
  ASSERT_TRUE(menus.IsLoaded());
  EXPECT_EQ(&menus.Instance(), &about);
  EXPECT_TRUE(about.Menu->menFront->isChecked());
}

TEST_F(FrmVerTest, LinkLooksLikeOneAndHandsItsExactTextToTheDesktop) {
  frmVer& about = menus.Instance();
  about.ShowAbout();
  EXPECT_EQ(about.lblAdo->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(about.lblAdo->font().underline());
  EXPECT_EQ(about.lblAdo->cursor().shape(), Qt::PointingHandCursor);

  std::vector<std::pair<QWidget*, QString>> opened;
  const auto previous = platform::SetShellOpenHandler([&](QWidget* owner, const QString& target) {
    opened.emplace_back(owner, target);
    return true;
  });
  test::MessageCapture messages;
  about.lblAdo->setText(QStringLiteral("https://example.test/a b?x=1&y=2"));
  QTest::mouseClick(about.lblAdo, Qt::RightButton);
  QTest::mouseClick(about.lblAdo, Qt::LeftButton);
  platform::SetShellOpenHandler(previous);

  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, &about);
  EXPECT_EQ(opened[0].second, QStringLiteral("https://example.test/a b?x=1&y=2"));
  EXPECT_TRUE(about.isVisible());
  EXPECT_TRUE(messages.Messages().empty());
}

// Nothing on the desktop opens addresses: the box says so, with the address.
TEST_F(FrmVerTest, ALinkNothingCanOpenIsReportedWithItsAddress) {
  frmVer& about = menus.Instance();
  about.ShowAbout();
  const auto previous = platform::SetShellOpenHandler([](QWidget*, const QString&) { return false; });
  test::MessageCapture messages;
  QTest::mouseClick(about.lblAdo, Qt::LeftButton);
  platform::SetShellOpenHandler(previous);

  ASSERT_EQ(messages.Messages().size(), 1u);
  const rt::Text address = about.lblAdo->text().toStdU16String();
  EXPECT_EQ(messages.Messages()[0].text, u"ホームページを開けませんでした。\n" + address);
  EXPECT_EQ(messages.Messages()[0].icon, platform::MessageIcon::None);
  EXPECT_TRUE(about.isVisible());
}

// The box has no task button: one the window manager minimised comes back
// whole when About is chosen again.
TEST_F(FrmVerTest, AMinimisedAboutBoxOpenedAgainIsShownAndNotMinimised) {
  frmVer& about = menus.Instance();
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
  about.ShowAbout();
  about.showMinimized();
  ASSERT_TRUE(about.isMinimized());
  about.Menu->menVer->trigger();
  EXPECT_TRUE(about.isVisible());
  EXPECT_FALSE(about.isMinimized());
}

TEST_F(FrmVerTest, TitleBarCloseDestroysTheWindowAndTheNextUseCreatesItAfresh) {
  QPointer<frmVer> first = &menus.Instance();
  first->Menu->menFront->setChecked(true);
  first->Menu->menName->setChecked(true);
  first->ShowAbout();
  first->close();
  EXPECT_FALSE(menus.IsLoaded());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  frmVer& second = menus.Instance();
  EXPECT_FALSE(second.isVisible());
  EXPECT_FALSE(second.Menu->menFront->isChecked());
  EXPECT_FALSE(second.Menu->menName->isChecked());
  EXPECT_EQ(second.lblTitle->text(), QStringLiteral("Spacewarden ver1.1"));
}

}  // namespace
