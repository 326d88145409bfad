#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "drives/drives.h"
#include "panel/capacity_text.h"
#include "panel/drive_layout.h"
#include "panel/qt/drive_line.h"
#include "panel/qt/frmMain.h"
#include "tests/support/qt/event_count.h"
#include "tests/support/qt/loaded_panel.h"
#include "window/qt/look.h"
#include "window/twips.h"

namespace {

using drives::Drive;

Drive Readable(const char16_t* letter, double freeBytes) { return {letter, true, freeBytes, 80026361856}; }
Drive NoMedium(const char16_t* letter) { return {letter, false, 0, 0}; }

// The main window over a table of drives and a settings file of the test's own.
class DriveLines : public test::LoadedPanel {
 protected:
  void Tick(std::int16_t force = 0) { core->S_SetDisk(force); }

  panel::qt::DriveLine& Line(int slot) { return *window->lbl.at(static_cast<std::size_t>(slot)); }
  int Pixels(double twipsFigure) { return window::twips::ToPixels(twipsFigure, window->TwipsPerPixel()); }

  // The layout of the first `count` lines as the labels report their sizes.
  panel::PanelLayout LayoutOfLines(int count) {
    std::vector<panel::SlotSize> sizes;
    for (int slot = 0; slot < count; ++slot) {
      sizes.push_back({static_cast<float>(Line(slot).width() * window->TwipsPerPixel()),
                       static_cast<float>(Line(slot).height() * window->TwipsPerPixel())});
    }
    return panel::LayOutLines(sizes);
  }

  // Every filled line where the layout puts it, and window and frame sized to them.
  void ExpectLaidOut(int count) {
    const panel::PanelLayout layout = LayoutOfLines(count);
    for (int slot = 0; slot < count; ++slot) {
      EXPECT_TRUE(Line(slot).isVisible()) << slot;
      EXPECT_EQ(Line(slot).size(), Line(slot).sizeHint()) << slot;  // sized to its text
      EXPECT_EQ(Line(slot).pos(), QPoint(Pixels(100), Pixels(layout.tops.at(slot)))) << slot;
    }
    EXPECT_EQ(window->size(), QSize(Pixels(layout.windowWidth), Pixels(layout.windowHeight)));
    EXPECT_EQ(window->frm->size(), QSize(Pixels(layout.frameWidth), Pixels(layout.frameHeight)));
  }
};

TEST_F(DriveLines, EachReadableDriveGetsALineAndTheWindowFitsThem) {
  const Drive c = Readable(u"C", 12345678901);
  const Drive e = Readable(u"E", 996148);
  Load({c, NoMedium(u"D"), e});
  EXPECT_EQ(Line(0).Caption().toStdU16String(), panel::F_GetDiskCaption(u"C", u"", 0, c.freeBytes, c.totalBytes));
  EXPECT_EQ(Line(1).Caption().toStdU16String(), panel::F_GetDiskCaption(u"E", u"", 0, e.freeBytes, e.totalBytes));
  EXPECT_FALSE(Line(2).isVisible());
  ExpectLaidOut(2);
  // Lines start 60 twips below the window's top edge: the frame lies 90 above it.
  EXPECT_EQ(window->frm->y() + Line(0).y(), Pixels(60));
}

TEST_F(DriveLines, RemovedDriveShrinksTheWindowAndLeavesTheOldLastLineOutOfView) {
  Load({Readable(u"/", 12345678901), Readable(u"/home", 5e10), Readable(u"/media/usb", 996148)});
  ExpectLaidOut(3);
  const int heightBefore = window->height();
  const QString oldLast = Line(2).Caption();

  table->SetDrives({Readable(u"/", 12345678901), Readable(u"/media/usb", 996148)});
  Tick();
  ExpectLaidOut(2);
  EXPECT_LT(window->height(), heightBefore);
  EXPECT_TRUE(Line(2).isVisible());
  EXPECT_EQ(Line(2).Caption(), oldLast);
  EXPECT_GE(window->frm->y() + Line(2).y(), window->height());  // below the window's lower edge
}

TEST_F(DriveLines, NoReadableDriveAtTheFirstRefreshKeepsTheDesignSize) {
  panel::qt::frmMain& form = Load({NoMedium(u"A"), NoMedium(u"D")});
  EXPECT_EQ(form.size(), QSize(Pixels(2685), Pixels(1920)));
  for (panel::qt::DriveLine* label : form.lbl) EXPECT_FALSE(label->isVisible());
}

TEST_F(DriveLines, NamesSwitchAndNewFontLayOutAtOnce) {
  PrepareSettings("Drive=/\r\nName=<b>System</b>\r\n");
  Load({Readable(u"/", 12345678901)});
  settings->SwitchNames(true);
  Tick(1);
  // A name is shown as it is written, never read as markup.
  EXPECT_EQ(Line(0).Caption(), QStringLiteral("<b>System</b>：11.5GB/74.5GB"));
  ExpectLaidOut(1);

  const int heightBefore = window->height();
  for (panel::qt::DriveLine* label : window->lbl) {
    QFont font = label->font();
    font.setPointSize(font.pointSize() * 3);
    label->setFont(font);
  }
  core->S_SetItem();
  ExpectLaidOut(1);
  EXPECT_GT(window->height(), heightBefore);
}

// A tick that finds one drive's free megabytes changed rewrites and repaints that
// line; the other lines and the window's size stay as they were.
TEST_F(DriveLines, AChangedDriveRewritesItsLineAlone) {
  Load({Readable(u"/", 12345678901), Readable(u"/home", 5e10)});
  window->show();
  QApplication::processEvents();
  const test::EventCount first(Line(0), QEvent::Paint);
  const test::EventCount second(Line(1), QEvent::Paint);
  const QString firstCaption = Line(0).Caption();
  const QSize windowSize = window->size();

  table->Drives()[1].freeBytes -= 300.0 * 1024 * 1024;
  Tick();
  QApplication::processEvents();
  EXPECT_EQ(Line(0).Caption(), firstCaption);
  EXPECT_EQ(Line(1).Caption().toStdU16String(),
            panel::F_GetDiskCaption(u"/home", u"", 0, 5e10 - 300.0 * 1024 * 1024, 80026361856));
  EXPECT_EQ(first.count, 0);
  EXPECT_GE(second.count, 1);
  EXPECT_EQ(window->size(), windowSize);
  ExpectLaidOut(2);
}

// The largest difference of one colour channel between two pictures of one size
// (256 when their sizes differ). Where glyphs of a bold italic line overlap, the
// order they are blended in may move a pixel by one step of 255.
int LargestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      largest = std::max(
          {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
    }
  }
  return largest;
}

// A drive line takes the size a plain label showing the same caption in the same
// font takes, whichever scripts the caption mixes, and shows the same picture,
// also after another caption whose glyphs it reuses. (An empty line is never shown.)
// Among them captions the line draws as ordinary text: a character no font has,
// a mount point written right to left. Where the application's own font has no
// Japanese glyphs, its lines mix in another font.
TEST(DriveLine, IsSizedAndDrawnAsAPlainLabelWithTheSameCaptionAndFont) {
  QFont large = QFont(QString::fromUtf8("ＭＳ ゴシック"), 20);
  large.setBold(true);
  large.setItalic(true);
  for (const QFont& font : {QFont(QString::fromUtf8("ＭＳ ゴシック"), 9), large, QApplication::font()}) {
    for (const char* caption : {"C", "/home ドライブ容量：11.5GB/74.5GB", "/home ドライブ容量：9.8GB/74.5GB",
                                "システム：700MB/1.5GB", "/mnt/b ドライブ容量：ディスクが入っていません",
                                "/mnt/\uE777 ドライブ容量：1GB/2GB", "/mnt/שלום ドライブ容量：1GB/2GB"}) {
      SCOPED_TRACE(caption);
      const QString text = QString::fromUtf8(caption);
      panel::qt::DriveLine line(nullptr);
      QLabel label;
      label.setTextFormat(Qt::PlainText);
      label.setText(text);
      for (QWidget* shown : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&label)}) {
        shown->setFont(font);
        window::qt::SetForeColor(*shown, 0xFFFFFF);
        window::qt::SetBackColor(*shown, 0xFF8080);
      }
      line.SetCaption(QString::fromUtf8("/home ドライブ容量：11.5GB/74.5GB"));
      line.sizeHint();  // shapes the first caption, whose pieces the next one may reuse
      line.SetCaption(text);
      line.adjustSize();
      label.adjustSize();
      EXPECT_EQ(line.sizeHint(), label.sizeHint());
      EXPECT_LE(LargestDifference(line.grab().toImage(), label.grab().toImage()), 2);
    }
  }
}

// A caption whose width stays repaints the line from its first changed piece on
// and asks for no new layout; one whose width changes asks for one.
TEST(DriveLine, RepaintsFromTheFirstChangedPieceAndRelaysOutOnlyForANewWidth) {
  QWidget window;
  auto* line = new panel::qt::DriveLine(&window);
  line->SetCaption(QString::fromUtf8("/home ドライブ容量：11.5GB/74.5GB"));
  line->adjustSize();
  window.show();
  QApplication::processEvents();
  struct Painted final : QObject {
    QRect rect;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) rect |= static_cast<QPaintEvent*>(event)->rect();
      return false;
    }
  } painted;
  const test::EventCount layouts(window, QEvent::LayoutRequest);
  line->installEventFilter(&painted);
  const QSize size = line->size();

  line->SetCaption(QString::fromUtf8("/home ドライブ容量：11.5GB/74.4GB"));
  QApplication::processEvents();
  EXPECT_EQ(line->sizeHint(), size);
  EXPECT_GT(painted.rect.left(), line->width() / 2);  // the head and the first figure stay
  EXPECT_EQ(painted.rect.right(), line->width() - 1);
  EXPECT_EQ(layouts.count, 0);

  painted.rect = QRect();
  line->SetCaption(QString::fromUtf8("/home ドライブ容量：11.5GB/174.4GB"));
  QApplication::processEvents();
  EXPECT_GT(line->sizeHint().width(), size.width());
  EXPECT_GE(layouts.count, 1);
}

// A 430-character mount point: its line is shortened in the middle with "…"
// so that the window is no wider than the screen.
TEST_F(DriveLines, ALongMountPointKeepsTheWindowNoWiderThanItsScreen) {
  const rt::Text deep = u"/media/user/" + rt::Text(430, u'd') + u"/Photos";
  Load({Readable(deep.c_str(), 12345678901)});
  const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_LE(window->width(), screenWidth);
  EXPECT_GT(window->width(), screenWidth - 30);  // shortened no more than needed
  EXPECT_TRUE(Line(0).Caption().startsWith(QStringLiteral("/media/user/ddd")));
  EXPECT_TRUE(Line(0).Caption().contains(QString::fromUtf8("d…/Photos ドライブ容量：")));
  ExpectLaidOut(1);
}

}  // namespace
