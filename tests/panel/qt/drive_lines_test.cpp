#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <memory>
#include <vector>

#include "panel/capacity_text.h"
#include "panel/drive_layout.h"
#include "panel/qt/drive_line.h"
#include "panel/qt/frmMain.h"
#include "platform/drives.h"
#include "tests/support/qt/event_count.h"
#include "tests/support/qt/loaded_panel.h"
#include "window/qt/look.h"
#include "window/twips.h"

namespace {

using platform::Drive;

Drive Readable(const char16_t* letter, double freeBytes) { return {letter, true, freeBytes, 80026361856}; }
Drive NoMedium(const char16_t* letter) { return {letter, false, 0, 0}; }

// The main window over a table of drives and a settings file of the test's own.
class DriveLines : public test::LoadedPanel {
 protected:
  void Tick(std::int16_t force = 0) { core->S_SetDisk(force); }

  QLabel& Line(int slot) { return *window->lbl.at(static_cast<std::size_t>(slot)); }
  int Pixels(double twipsFigure) { return twips::ToPixels(twipsFigure, window->TwipsPerPixel()); }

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
      EXPECT_EQ(Line(slot).pos(), QPoint(Pixels(panel::kLineLeft), Pixels(layout.tops.at(slot)))) << slot;
    }
    EXPECT_EQ(window->size(), QSize(Pixels(layout.windowWidth), Pixels(layout.windowHeight)));
    EXPECT_EQ(window->frm->size(), QSize(Pixels(layout.frameWidth), Pixels(layout.frameHeight)));
  }
};

TEST_F(DriveLines, EachReadableDriveGetsALineAndTheWindowFitsThem) {
  const Drive c = Readable(u"C", 12345678901);
  const Drive e = Readable(u"E", 996148);
  Load({c, NoMedium(u"D"), e});
  EXPECT_EQ(Line(0).text().toStdU16String(), panel::F_GetDiskCaption(u"C", u"", 0, c.freeBytes, c.totalBytes));
  EXPECT_EQ(Line(1).text().toStdU16String(), panel::F_GetDiskCaption(u"E", u"", 0, e.freeBytes, e.totalBytes));
  EXPECT_FALSE(Line(2).isVisible());
  ExpectLaidOut(2);
  // Lines start 60 twips below the window's top edge: the frame lies 90 above it.
  EXPECT_EQ(window->frm->y() + Line(0).y(), Pixels(60));
}

TEST_F(DriveLines, RemovedDriveShrinksTheWindowAndLeavesTheOldLastLineOutOfView) {
  Load({Readable(u"/", 12345678901), Readable(u"/home", 5e10), Readable(u"/media/usb", 996148)});
  ExpectLaidOut(3);
  const int heightBefore = window->height();
  const QString oldLast = Line(2).text();

  table->SetDrives({Readable(u"/", 12345678901), Readable(u"/media/usb", 996148)});
  Tick();
  ExpectLaidOut(2);
  EXPECT_LT(window->height(), heightBefore);
  EXPECT_TRUE(Line(2).isVisible());
  EXPECT_EQ(Line(2).text(), oldLast);
  EXPECT_GE(window->frm->y() + Line(2).y(), window->height());  // below the window's lower edge
}

TEST_F(DriveLines, NoReadableDriveAtTheFirstRefreshKeepsTheDesignSize) {
  frmMain& form = Load({NoMedium(u"A"), NoMedium(u"D")});
  EXPECT_EQ(form.size(), QSize(Pixels(2685), Pixels(1920)));
  for (QLabel* label : form.lbl) EXPECT_FALSE(label->isVisible());
}

TEST_F(DriveLines, NamesSwitchAndNewFontLayOutAtOnce) {
  PrepareSettings("Drive=/\r\nName=<b>System</b>\r\n");
  Load({Readable(u"/", 12345678901)});
  settings->SwitchNames(true);
  Tick(1);
  // A name is shown as it is written, never read as markup.
  EXPECT_EQ(Line(0).text(), QStringLiteral("<b>System</b>：11.5GB/74.5GB"));
  EXPECT_EQ(Line(0).textFormat(), Qt::PlainText);
  ExpectLaidOut(1);

  const int heightBefore = window->height();
  for (QLabel* label : window->lbl) {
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
  const QString firstCaption = Line(0).text();
  const QSize windowSize = window->size();

  table->Drives()[1].freeBytes -= 300.0 * 1024 * 1024;
  Tick();
  QApplication::processEvents();
  EXPECT_EQ(Line(0).text(), firstCaption);
  EXPECT_EQ(Line(1).text().toStdU16String(), panel::F_GetDiskCaption(u"/home", u"", 0, 5e10 - 300.0 * 1024 * 1024, 80026361856));
  EXPECT_EQ(first.count, 0);
  EXPECT_GE(second.count, 1);
  EXPECT_EQ(window->size(), windowSize);
  ExpectLaidOut(2);
}

// A drive line takes the size a plain label showing the same caption in the same
// font takes, whichever scripts the caption mixes, and shows the same picture.
TEST(DriveLine, IsSizedAndDrawnAsAPlainLabelWithTheSameCaptionAndFont) {
  QFont large = QFont(QString::fromUtf8("ＭＳ ゴシック"), 20);
  large.setBold(true);
  large.setItalic(true);
  for (const QFont& font : {QFont(QString::fromUtf8("ＭＳ ゴシック"), 9), large}) {
    for (const char* caption : {"", "C", "/homeドライブ容量：11.5GB/74.5GB", "システム：700MB/1.5GB",
                                "/mnt/bドライブ容量：ディスクが入っていません"}) {
      SCOPED_TRACE(caption);
      DriveLine line(nullptr);
      QLabel label;
      label.setTextFormat(Qt::PlainText);
      for (QLabel* shown : {static_cast<QLabel*>(&line), &label}) {
        shown->setFont(font);
        shown->setText(QString::fromUtf8(caption));
        SetForeColor(*shown, 0xFFFFFF);
        SetBackColor(*shown, 0xFF8080);
        shown->adjustSize();
      }
      EXPECT_EQ(line.sizeHint(), label.sizeHint());
      EXPECT_EQ(line.grab().toImage(), label.grab().toImage());
    }
  }
}

// A 430-character mount point: its line is shortened in the middle with "…"
// so that the window is no wider than the screen.
TEST_F(DriveLines, ALongMountPointKeepsTheWindowNoWiderThanItsScreen) {
  const rt::Text deep = u"/media/user/" + rt::Text(430, u'd') + u"/Photos";
  Load({Readable(deep.c_str(), 12345678901)});
  const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
  EXPECT_LE(window->width(), screenWidth);
  EXPECT_GT(window->width(), screenWidth - 30);  // shortened no more than needed
  EXPECT_TRUE(Line(0).text().startsWith(QStringLiteral("/media/user/ddd")));
  EXPECT_TRUE(Line(0).text().contains(QString::fromUtf8("d…/Photos ドライブ容量：")));
  ExpectLaidOut(1);
}

}  // namespace
