// The main window kept on the desktop's screens: a stored place that no screen
// holds any more, a drag from one monitor onto another, and lines that grow
// past the screen's edge.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "panel/qt/frmMain.h"
#include "tests/support/qt/loaded_panel.h"
#include "tests/support/qt/screens.h"

namespace {

// Primary 1280 x 1024 at 0,0 and a second screen 1920 x 1080 right of it.
constexpr char kTwoScreens[] = "panel/qt/screens/two_side_by_side.json";
// One 1920 x 1080 screen at 144 dpi: 1280 x 720 of the desktop's pixels.
constexpr char kOneScreenAt144Dpi[] = "panel/qt/screens/one_at_144_dpi.json";

class Placement : public test::LoadedPanel {
 protected:
  // Loads the window at a stored place (twips) and returns where it opened.
  QPoint OpenedAt(const char16_t* left, const char16_t* top) {
    PrepareSettings("Left=" + rt::Utf8(left) + "\r\nTop=" + rt::Utf8(top) + "\r\n");
    return Load().pos();
  }
};

// One step of a drag, as the event loop would have it: what the window system
// reports of the step (the window's move, its change of screen) is delivered
// before the next event comes. Qt delivers a top-level window's move later, when
// the events are processed; Qt 6.8 also does so in the middle of a later move
// that takes the window onto another screen, where a move still waiting from
// the step before would land after the new one and put the window back.
void Mouse(QWidget& control, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), control.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&control, &event);
  QCoreApplication::processEvents();
}

TEST_F(Placement, AStoredPlaceNoScreenHoldsWhollyComesOntoTheNearestAndIsSavedSo) {
  if (!test::OnScreens(kTwoScreens)) return;
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  const QSize size = Load().size();  // the size of the one drive line's window
  window->close();
  const int w = size.width();
  const int h = size.height();
  struct Row {
    const char16_t* left;
    const char16_t* top;
    QPoint expected;
  };
  const Row rows[] = {
      {u"1500", u"1500", {100, 100}},        // wholly on the primary: exactly as stored
      {u"21000", u"1500", {1400, 100}},      // wholly on the second screen
      {u"1500", u"15150", {100, 1024 - h}},  // partly off the primary's bottom edge
      {u"1500", u"32767", {100, 1024 - h}},  // beyond every screen, far below
      {u"47250", u"1500", {3200 - w, 100}},  // partly off the second screen's right edge
      {u"18900", u"1500", {1280, 100}},      // astride both, nearly all on the second
      {u"-30000", u"-30000", {0, 0}},        // beyond every screen, up and left
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(rt::Utf8(row.left) + "," + rt::Utf8(row.top));
    EXPECT_EQ(OpenedAt(row.left, row.top), row.expected);
    window->close();
    EXPECT_EQ(Stored("Left"), std::to_string(row.expected.x() * 15));
    EXPECT_EQ(Stored("Top"), std::to_string(row.expected.y() * 15));
  }
}

// 1600, 1000 pixels saved at 96 dpi lie beyond a 1280 x 720 desktop.
TEST_F(Placement, APlaceSavedAtAnotherDpiComesOntoTheScreen) {
  if (!test::OnScreens(kOneScreenAt144Dpi)) return;
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
  const QPoint at = OpenedAt(u"24000", u"15000");
  EXPECT_EQ(at, QPoint(1280 - window->width(), 720 - window->height()));
}

TEST_F(Placement, ADragGoesOntoTheScreenUnderThePointerAndStaysInsideIt) {
  if (!test::OnScreens(kTwoScreens)) return;
  OpenedAt(u"1500", u"1500");
  panel::qt::frmMain& form = *window;
  QWidget& frame = *form.frm;
  Mouse(frame, QEvent::MouseButtonPress, {5, 8}, Qt::LeftButton, Qt::LeftButton);
  // Far past the second screen's bottom-right corner: held in that corner.
  Mouse(frame, QEvent::MouseMove, {5000, 5000}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(form.geometry().bottomRight() + QPoint(1, 1), QPoint(3200, 1080));
  // Back onto the primary and past its top-left corner.
  Mouse(frame, QEvent::MouseMove, {-5000, -5000}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(form.pos(), QPoint(0, 0));
  // Along the primary towards its right edge, the pointer still on it: the
  // window stops at that edge.
  Mouse(frame, QEvent::MouseMove, {1270, 8}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(form.pos(), QPoint(1280 - form.width(), 0));
}

TEST_F(Placement, ALineGrowingPastTheRightEdgeBringsTheWindowBack) {
  Load({{u"C", true, 71.0 * 1024 * 1024 * 1024, 2e11}});
  const int screenRight = QGuiApplication::primaryScreen()->geometry().right() + 1;
  window->move(screenRight - window->width(), 100);
  const int narrow = window->width();

  table->Drives()[0].freeBytes = 71.3 * 1024 * 1024 * 1024;  // "71GB" becomes "71.3GB"
  core->Timer1_Timer();
  ASSERT_GT(window->width(), narrow);
  EXPECT_EQ(window->pos(), QPoint(screenRight - window->width(), 100));

  // A window the user left partly off the edge stays where it is.
  const int partlyOff = screenRight - window->width() + 20;
  window->move(partlyOff, 100);
  table->Drives()[0].freeBytes = 171.3 * 1024 * 1024 * 1024;
  core->Timer1_Timer();
  EXPECT_EQ(window->x(), partlyOff);
}

}  // namespace
