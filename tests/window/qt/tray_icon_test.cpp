#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include "window/qt/program_icon.h"
#include "window/qt/tray_icon.h"

namespace {

// Messages Qt prints while a test runs (the program must say nothing without a tray).
QStringList* g_messages = nullptr;
void Record(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages->append(text); }

class MessageRecorder final {
 public:
  MessageRecorder() : previous_(qInstallMessageHandler(Record)) { g_messages = &messages; }
  ~MessageRecorder() {
    qInstallMessageHandler(previous_);
    g_messages = nullptr;
  }
  QStringList messages;

 private:
  QtMessageHandler previous_;
};

QSystemTrayIcon* SystemIcon(TrayIcon& tray) { return tray.findChild<QSystemTrayIcon*>(); }

TEST(ProgramIcon, DrawsTheDrivePicture) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage small = icon.pixmap(16, 16).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
  // The picture is not blank: the drive's front face covers the middle.
  EXPECT_GT(qAlpha(small.pixel(8, 11)), 0);
}

TEST(TrayIcon, LeftPressShowsRightPressOpensTheMenuAndTheRestDoNothing) {
  TrayIcon tray(TrayIcon::Patience{std::chrono::milliseconds(1), 0}, nullptr);
  tray.Register();
  QSystemTrayIcon* icon = SystemIcon(tray);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), QStringLiteral("Spacewarden"));
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_EQ(icon->contextMenu(), nullptr);  // the program opens its own menu

  QSignalSpy shows(&tray, &TrayIcon::showWindowRequested);
  QSignalSpy menus(&tray, &TrayIcon::menuRequested);
  for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick,
                            QSystemTrayIcon::Unknown, QSystemTrayIcon::Context}) {
    emit icon->activated(reason);
  }
  // Handled from the event loop, after the tray's own mouse handling has ended.
  EXPECT_EQ(shows.count() + menus.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(shows.count(), 1);
  EXPECT_EQ(menus.count(), 1);
}

TEST(TrayIcon, WithoutANotificationAreaRunsSilentlyAndGivesUp) {
  MessageRecorder recorder;
  TrayIcon tray(TrayIcon::Patience{std::chrono::milliseconds(1), 3}, nullptr);
  tray.Register();
  EXPECT_FALSE(tray.IsShown());
  QElapsedTimer clock;
  clock.start();
  while (tray.IsWaitingForTray() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(tray.IsWaitingForTray());
  EXPECT_FALSE(tray.IsShown());
  EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(u'\n').toStdString();
}

TEST(TrayIcon, RemoveTakesTheIconAwayAndStopsWaiting) {
  TrayIcon tray;
  tray.Register();
  EXPECT_TRUE(tray.IsWaitingForTray());  // offscreen has no notification area
  ASSERT_NE(SystemIcon(tray), nullptr);
  tray.Remove();
  EXPECT_FALSE(tray.IsWaitingForTray());
  EXPECT_EQ(SystemIcon(tray), nullptr);
  tray.Remove();  // a second removal, or one without registration, is harmless
}

}  // namespace
