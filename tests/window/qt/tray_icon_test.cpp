#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSystemTrayIcon>

#include <cstdint>
#include <vector>

#include "window/qt/program_icon.h"
#include "window/qt/tray_icon.h"

namespace {

QSystemTrayIcon* SystemIcon(window::qt::TrayIcon& tray) { return tray.findChild<QSystemTrayIcon*>(); }

TEST(ProgramIcon, DrawsTheDrivePicture) {
  const QIcon icon = window::qt::ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage small = icon.pixmap(16, 16).toImage();
  EXPECT_EQ(small.size(), QSize(16, 16));
  // The picture is not blank: the drive's front face covers the middle.
  EXPECT_GT(qAlpha(small.pixel(8, 11)), 0);
}

// The picture the SVG gives at a size, drawn as the program drew it at run time.
QImage DrawnFromTheSvg(int side) {
  QSvgRenderer svg(QStringLiteral(SW_TEST_SOURCE_DIR "/../resources/icons/spacewarden.svg"));
  QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  svg.render(&painter, drawn.rect());
  painter.end();
  return drawn;
}

// Every size the icon offers is the SVG's own picture at that size, pixel for
// pixel: none is missing, stale or scaled from another size.
TEST(ProgramIcon, EverySizeIsTheSvgPictureAtThatSize) {
  const QIcon icon = window::qt::ProgramIcon();
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_EQ(sizes.size(), 7);
  for (const QSize& size : sizes) {
    SCOPED_TRACE(size.width());
    const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, DrawnFromTheSvg(size.width()));
  }
}

// A size between the built ones, or beyond them, is still shown whole at that size.
TEST(ProgramIcon, OtherSizesAreScaledToTheSizeAskedFor) {
  const QIcon icon = window::qt::ProgramIcon();
  for (const int side : {20, 40, 256}) {
    const QImage shown = icon.pixmap(side, side).toImage();
    EXPECT_EQ(shown.size(), QSize(side, side));
    EXPECT_GT(qAlpha(shown.pixel(side / 2, side * 11 / 16)), 0) << side;
  }
}

TEST(TrayIcon, EachActivationComesOutAsTheMouseMessageItStandsFor) {
  window::qt::TrayIcon tray;
  tray.Register();
  QSystemTrayIcon* icon = SystemIcon(tray);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), QStringLiteral("Spacewarden"));
  EXPECT_FALSE(icon->icon().isNull());
  EXPECT_EQ(icon->contextMenu(), nullptr);  // the program opens its own menu

  QSignalSpy messages(&tray, &window::qt::TrayIcon::message);
  for (const auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick,
                            QSystemTrayIcon::Unknown, QSystemTrayIcon::Context}) {
    emit icon->activated(reason);
  }
  // Handled from the event loop, after the tray's own mouse handling has ended.
  EXPECT_EQ(messages.count(), 0);
  QCoreApplication::processEvents();
  std::vector<std::int32_t> codes;
  for (const QList<QVariant>& arguments : messages) codes.push_back(arguments.at(0).value<std::int32_t>());
  // The shell's numbers: left press, left double-click, middle press, right press.
  EXPECT_EQ(codes, (std::vector<std::int32_t>{513, 515, 519, 516}));
}

// Offscreen has no notification area: the icon stays registered, ready to dock
// when a tray comes up. (That the program says nothing without one is seen on a
// real X display, end to end: offscreen Qt warns about its missing tray signal.)
TEST(TrayIcon, WithoutANotificationAreaStaysReadyToDock) {
  window::qt::TrayIcon tray;
  tray.Register();
  QCoreApplication::processEvents();
  EXPECT_TRUE(tray.IsRegistered());
}

TEST(TrayIcon, RemoveTakesTheIconAway) {
  window::qt::TrayIcon tray;
  tray.Register();
  ASSERT_NE(SystemIcon(tray), nullptr);
  tray.Remove();
  EXPECT_FALSE(tray.IsRegistered());
  EXPECT_EQ(SystemIcon(tray), nullptr);
  tray.Remove();  // a second removal, or one without registration, is harmless
}

}  // namespace
