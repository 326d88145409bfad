// The context menu on the drive panel and its commands.
#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "dialogs/qt/context_menu.h"
#include "tests/support/qt/loaded_program.h"

namespace {

using MenuOnThePanel = test::LoadedProgram;

QStringList VisibleCaptions(const QMenu& menu) {
  QStringList captions;
  for (const QAction* entry : menu.actions())
    if (entry->isVisible()) captions << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
  return captions;
}

struct OpenedMenu {
  QStringList captions;
  QWindow* owner = nullptr;
};

enum class Clicks { Single, Double };

// Clicks `button` on `target` through the main window's native window, as the
// display delivers it, and reads every menu that opened (dismissing each).
std::vector<OpenedMenu> Click(dialogs::qt::frmVer& menus, panel::qt::frmMain& form, QWidget& target, Qt::MouseButton button,
                              Clicks clicks = Clicks::Single) {
  QMenu& menu = *menus.Menu;
  std::vector<OpenedMenu> opened;
  // The reader looks again until the clicks have been handled: the menu, when it
  // opens, runs its own event loop, in which the reader dismisses it.
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    if (!menu.isVisible()) return;
    opened.push_back({VisibleCaptions(menu), menu.windowHandle()->transientParent()});
    menu.hide();
  });
  reader.start(5);
  const QPoint at = test::PointOn(form, target);
  if (clicks == Clicks::Double) {
    QTest::mouseDClick(form.windowHandle(), button, {}, at);
  } else {
    QTest::mouseClick(form.windowHandle(), button, {}, at);
  }
  return opened;
}

TEST_F(MenuOnThePanel, RightPressOnTheFrameOrALineOpensTheMenuOtherButtonsNever) {
  panel::qt::frmMain& form = Load();
  panel::qt::DriveLine& line = test::ShowLine(form, 3, QStringLiteral("C:"));
  const QStringList sixLines{QString::fromUtf8("最前面表示(&Z)"),  QStringLiteral("-"),
                             QString::fromUtf8("使用状況(&U)..."), QString::fromUtf8("バージョン情報(&A)..."),
                             QString::fromUtf8("オプション(&O)"),  QString::fromUtf8("終了(&X)")};

  for (QWidget* target : {static_cast<QWidget*>(form.frm), static_cast<QWidget*>(&line)}) {
    SCOPED_TRACE(target == form.frm ? "frame" : "line");
    const std::vector<OpenedMenu> right = Click(MenuWindow(), form, *target, Qt::RightButton);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].captions, sixLines);
    EXPECT_EQ(right[0].owner, form.windowHandle());
    EXPECT_TRUE(Click(MenuWindow(), form, *target, Qt::LeftButton).empty());
    EXPECT_TRUE(Click(MenuWindow(), form, *target, Qt::MiddleButton).empty());
    // Qt hands a quick second press over as a double-click; on the right button it
    // opens the menu again and never the options dialog.
    EXPECT_EQ(Click(MenuWindow(), form, *target, Qt::RightButton, Clicks::Double).size(), 2u);
    EXPECT_EQ(Windows().Options(), nullptr);
  }
}

// The stored Front decides the start; the first choice switches to the other
// state and writes it at once, the second comes back.
TEST_F(MenuOnThePanel, AlwaysOnTopStartsFromFrontAndEveryChoiceSwitchesAndWritesIt) {
  struct Case {
    const char* stored;
    bool startsOnTop;
  };
  for (const Case& start : {Case{"", false}, Case{"0", false}, Case{"1", true}, Case{"2", false}}) {
    SCOPED_TRACE(start.stored);
    PrepareSettings(std::string("Front=") + start.stored + "\r\n");
    panel::qt::frmMain& form = Load();
    const WId native = form.winId();
    QAction& front = *MenuWindow().Menu->menFront;
    const auto onTop = [&] { return form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); };
    EXPECT_EQ(front.isChecked(), start.startsOnTop);
    EXPECT_EQ(onTop(), start.startsOnTop);

    for (const bool expected : {!start.startsOnTop, start.startsOnTop}) {
      front.trigger();
      EXPECT_EQ(front.isChecked(), expected);
      EXPECT_EQ(onTop(), expected);
      EXPECT_EQ(settings->gSetting().Front, expected ? 1 : 0);
      EXPECT_EQ(Stored("Front"), expected ? "1" : "0");
    }
    // The switch works on the window as it is; it is neither re-created nor hidden.
    EXPECT_EQ(form.winId(), native);
    EXPECT_TRUE(form.isVisible());
    TearDown();
  }
}

// Start-up's marks wait for the menu's window, which nothing creates before the
// menu is first needed; the first window takes them.
TEST_F(MenuOnThePanel, DriveNamesMarkStartsFromNameCheckAndTheToggleWritesItAtOnce) {
  PrepareSettings("NameCheck=0\r\n");
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  EXPECT_FALSE(MenuWindow().Menu->menName->isChecked());
  TearDown();

  PrepareSettings("NameCheck=1\r\n");
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  Load();
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  QAction& names = *MenuWindow().Menu->menName;
  EXPECT_TRUE(names.isChecked());
  EXPECT_FALSE(MenuWindow().isVisible());
  names.trigger();
  EXPECT_FALSE(names.isChecked());
  EXPECT_EQ(settings->gSetting().NameCheck, 0);
  EXPECT_EQ(Stored("NameCheck"), "0");
  names.trigger();
  EXPECT_EQ(settings->gSetting().NameCheck, 1);
  EXPECT_EQ(Stored("NameCheck"), "1");
}

// The toggle lays the lines out at once with the other caption; the next tick,
// back with the timer's argument, lays them out once more, and the tick after
// that, with nothing changed, leaves them alone.
TEST_F(MenuOnThePanel, DriveNamesToggleLaysOutAtOnceAndAgainAtTheNextTick) {
  PrepareSettings("Drive=C\r\nName=システム\r\n");
  panel::qt::frmMain& form = Load();
  panel::qt::DriveLine& line = *form.lbl[0];
  EXPECT_TRUE(line.Caption().startsWith(QString::fromUtf8("Cドライブ容量：")));

  MenuWindow().Menu->menName->trigger();
  EXPECT_TRUE(line.Caption().startsWith(QString::fromUtf8("システム：")));
  const QString named = line.Caption();
  const auto tick = [&] { form.Core().Timer1_Timer(); };
  line.SetCaption(u"stale");
  tick();
  EXPECT_EQ(line.Caption(), named);
  line.SetCaption(u"stale");
  tick();
  EXPECT_EQ(line.Caption(), QStringLiteral("stale"));
}

// After the About box was closed by its title-bar button, the menu's window comes
// back without marks while the setting and the window's z-order stay; choosing
// the entry then makes the window topmost.
TEST_F(MenuOnThePanel, MenuWindowCreatedAfreshStartsWithoutMarks) {
  PrepareSettings("Front=1\r\n");
  panel::qt::frmMain& form = Load();
  const QPointer<dialogs::qt::frmVer> first = &MenuWindow();
  first->ShowBox();
  first->close();
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());

  dialogs::qt::frmVer& second = MenuWindow();
  EXPECT_FALSE(second.isVisible());
  EXPECT_FALSE(second.Menu->menName->isChecked());
  EXPECT_EQ(second.lblTitle->text(), QStringLiteral("Spacewarden ver1.1")) << "its load step ran again";
  QAction& front = *second.Menu->menFront;
  EXPECT_FALSE(front.isChecked());
  EXPECT_EQ(settings->gSetting().Front, 1);
  EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  front.trigger();
  EXPECT_TRUE(front.isChecked());
  EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Stored("Front"), "1");
}

TEST_F(MenuOnThePanel, OptionsEntryShowsOneDialogAndExitClosesEveryWindow) {
  panel::qt::frmMain& form = Load();
  MenuWindow().Menu->menOption->trigger();
  dialogs::qt::frmOption* dialog = Windows().Options();
  ASSERT_NE(dialog, nullptr);
  MenuWindow().Menu->menOption->trigger();
  EXPECT_EQ(Windows().Options(), dialog);
  EXPECT_TRUE(dialog->isVisible());

  MenuWindow().Menu->menEnd->trigger();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  EXPECT_EQ(Windows().Options(), nullptr);
  // The close sequence ran: the position is in the file.
  EXPECT_FALSE(Stored("Left").empty());
}

// The load sequence leaves the menu's window for its first use, which finds both
// marks as start-up set them; a close of the main window from outside ends the
// program like Exit: every other window goes too.
TEST_F(MenuOnThePanel, TheMenuWindowComesAtFirstUseAndAnOutsideCloseTakesEveryWindowAway) {
  PrepareSettings("Front=1\r\nNameCheck=1\r\n");
  panel::qt::frmMain& form = Load();
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  EXPECT_EQ(Windows().Options(), nullptr);
  EXPECT_TRUE(MenuWindow().Menu->menFront->isChecked());
  EXPECT_TRUE(MenuWindow().Menu->menName->isChecked());
  MenuWindow().ShowBox();
  Windows().ShowOptions();

  form.close();
  EXPECT_FALSE(Windows().MenuWindowLoaded());
  EXPECT_EQ(Windows().Options(), nullptr);
  EXPECT_FALSE(Stored("Left").empty());
}

}  // namespace
