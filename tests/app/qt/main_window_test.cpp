// The main window's dragging, its notification-area icon and the close sequence
// that takes the icon away, over a settings file of the test's own.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "dialogs/qt/context_menu.h"
#include "panel/qt/frmMain.h"
#include "tests/support/qt/loaded_program.h"

namespace {

// What pops up while `act` runs, dismissed at once; nothing when none does
// within `looks` looks 10 ms apart. The menu is modal: `act` returns once it is gone.
QWidget* PopupDuring(const std::function<void()>& act, int looks = 200) {
  QWidget* popup = nullptr;
  int looked = 0;
  QTimer dismiss;
  dismiss.setInterval(10);
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    popup = QApplication::activePopupWidget();
    if (popup != nullptr) popup->close();
    if (popup != nullptr || ++looked == looks) dismiss.stop();
  });
  dismiss.start();
  act();
  QCoreApplication::processEvents();
  return popup;
}

class MainWindow : public test::LoadedProgram {
 protected:
  // The window at 100, 100 pixels with one drive line.
  panel::qt::frmMain& Load() {
    PrepareSettings("Top=1500\r\nLeft=1500\r\n");
    return LoadedProgram::Load();
  }
};

// A mouse event as the window system delivers it to `control`, at a point on it.
void Mouse(QWidget& control, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), control.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
}

void Press(QWidget& control, QPoint at, Qt::MouseButton button) {
  Mouse(control, QEvent::MouseButtonPress, at, button, button);
}

void MoveHolding(QWidget& control, QPoint at, Qt::MouseButtons held) {
  Mouse(control, QEvent::MouseMove, at, Qt::NoButton, held);
}

TEST_F(MainWindow, LeftDragOnTheFrameOrALineFollowsThePointerAndStaysOnTheScreen) {
  panel::qt::frmMain& form = Load();
  const QSize screen = QGuiApplication::primaryScreen()->size();
  for (QWidget* control : {static_cast<QWidget*>(form.frm), static_cast<QWidget*>(form.lbl[0])}) {
    form.Move(1500, 1500);
    Press(*control, {5, 8}, Qt::LeftButton);
    MoveHolding(*control, {25, 18}, Qt::LeftButton);
    EXPECT_EQ(form.pos(), QPoint(120, 110)) << control->objectName().toStdString();

    // Any other buttons held: no move.
    MoveHolding(*control, {45, 28}, Qt::LeftButton | Qt::RightButton);
    MoveHolding(*control, {45, 28}, Qt::RightButton);
    EXPECT_EQ(form.pos(), QPoint(120, 110));

    MoveHolding(*control, {-500, -500}, Qt::LeftButton);
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    MoveHolding(*control, {5000, 5000}, Qt::LeftButton);
    EXPECT_EQ(form.frameGeometry().bottomRight() + QPoint(1, 1), QPoint(screen.width(), screen.height()));
  }
}

TEST_F(MainWindow, TrayLeftPressBringsTheWindowUpAndRightPressOpensTheMenu) {
  panel::qt::frmMain& form = Load();
  auto* icon = form.findChild<QSystemTrayIcon*>();
  ASSERT_NE(icon, nullptr);

  form.hide();
  emit icon->activated(QSystemTrayIcon::Trigger);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible());

  EXPECT_TRUE(form.hasFocus()) << "the panel takes the keyboard's focus";
  EXPECT_EQ(PopupDuring([&] { emit icon->activated(QSystemTrayIcon::Context); }), MenuWindow().Menu);
}

// With the focus on the panel, the Menu key and Shift+F10 open the menu; F10
// alone or with Ctrl does not.
TEST_F(MainWindow, TheMenuKeyAndShiftF10OnThePanelOpenTheMenu) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  };
  panel::qt::frmMain& form = Load();
  form.BringUp();
  for (const Case& c : {Case{Qt::Key_Menu, Qt::NoModifier, true}, Case{Qt::Key_F10, Qt::ShiftModifier, true},
                        Case{Qt::Key_F10, Qt::NoModifier, false}, Case{Qt::Key_F10, Qt::ControlModifier, false}}) {
    SCOPED_TRACE(c.key);
    QWidget* popup = PopupDuring([&] { QTest::keyClick(&form, c.key, c.modifiers); }, c.opens ? 200 : 5);
    EXPECT_EQ(popup, c.opens ? MenuWindow().Menu : nullptr);
  }
}

TEST_F(MainWindow, ExitRemovesTheTrayIconBeforeItWritesTheSettings) {
  panel::qt::frmMain& form = Load();
  auto* icon = form.findChild<QSystemTrayIcon*>();
  ASSERT_NE(icon, nullptr);
  bool positionSavedWhenIconWent = true;
  QObject::connect(icon, &QObject::destroyed, [&] {
    // The file starts with the position the window was loaded at.
    positionSavedWhenIconWent = Stored("Left") != "1500";
  });
  form.Move(3000, 1500);

  MenuWindow().Menu->menEnd->trigger();

  EXPECT_EQ(form.findChild<QSystemTrayIcon*>(), nullptr);
  EXPECT_FALSE(positionSavedWhenIconWent);
  EXPECT_FALSE(form.isVisible());
  ini::cIniFile ini = SettingsFile();
  EXPECT_EQ(ini.GetString(u"Top", u"?"), u"1500");
  EXPECT_EQ(ini.GetString(u"Left", u"?"), u"3000");
  for (const char16_t* key : {u"Font", u"Fore", u"Back", u"Itar", u"Bold", u"Size"}) {
    EXPECT_NE(SettingsBytes().find(rt::Utf8(key) + "="), std::string::npos) << rt::Utf8(key);
  }
}

#ifndef _WIN32
// Another writer holding the settings file's lock: the window goes, the close
// save gives up within its bound, says so on stderr and leaves the file alone,
// and the program's exit status will say the save failed.
TEST_F(MainWindow, CloseSaveUnderAHeldLockHidesTheWindowAndReportsTheFailure) {
  panel::qt::frmMain& form = Load();
  const std::string before = SettingsBytes();
  const std::string lock = rt::Utf8(SettingsFile().FileName()) + ".~new.tmp";
  const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  form.Move(3000, 1500);
  EXPECT_EQ(Windows().ExitStatus(), 0);

  ::testing::internal::CaptureStderr();
  MenuWindow().Menu->menEnd->trigger();
  const std::string said = ::testing::internal::GetCapturedStderr();
  ::close(held);

  EXPECT_FALSE(form.isVisible());
  EXPECT_NE(Windows().ExitStatus(), 0);
  EXPECT_NE(said.find("書き込みできません。"), std::string::npos) << said;
  EXPECT_EQ(SettingsBytes(), before);
}
#endif

// The panel has no task button to bring it back from minimised; a window
// manager that minimises it anyway (with a dialog over it) sees it return.
TEST_F(MainWindow, AMinimisedPanelComesStraightBack) {
  panel::qt::frmMain& form = Load();
  form.showMinimized();
  QCoreApplication::processEvents();
  EXPECT_FALSE(form.isMinimized());
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
