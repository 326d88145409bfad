/*
 * Checks when the drive panel lays its lines out again and what each slot then holds. A refresh
 * reads the table of drives, compares what it found and the force with the refresh before, and on
 * a difference fills the recording slots, whose captions, places and layout count the tests
 * inspect. State carries over between refreshes, so the order of calls within a test matters.
 * Expected heights follow from steps of 216 twips per line, plus 67 for the window and 150 for the
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drives/drives.h"
#include "panel/capacity_text.h"
#include "panel/drive_panel.h"
#include "tests/support/recording_slots.h"
#include "tests/support/table_drives.h"

namespace {

using namespace std::string_literals;
using drives::Drive;

constexpr double kMegabyte = 1024.0 * 1024.0;

// The default total reads as 74.5GB in a caption.
Drive Readable(const char16_t* letter, double freeBytes, double totalBytes = 80026361856) {
  return {letter, true, freeBytes, totalBytes};
}
Drive NoMedium(const char16_t* letter) { return {letter, false, 0, 0}; }

// Builds the expected text with the caption function itself, so these tests check which drive
// lands in which slot and leave the wording to that function's own tests.
rt::Text LetterLine(const Drive& drive) {
  return panel::F_GetDiskCaption(drive.letter, u"", 0, drive.freeBytes, drive.totalBytes);
}

// The three settings the panel reads, as the test sets them.
struct DriveSettings {
  rt::Text Drive;
  rt::Text Name;
  std::uint8_t NameCheck = 0;
};

// A panel over a table of drives and recording slots, with its own settings.
class DrivePanelTest : public ::testing::Test {
 protected:
  void Refresh(std::int16_t force = 0) { panel.S_SetDisk(force); }
  const test::RecordingSlots::Slot& Slot(int index) { return slots.At(index); }

  DriveSettings setting;
  test::TableDriveSource source;
  test::RecordingSlots slots;
  // Built last because it is given the settings, the source and the slots above; keep this order.
  // Tests change those objects after construction and expect the next refresh to see it.
  panel::DrivePanel panel{{setting.Drive, setting.Name, setting.NameCheck}, source, slots};
};

// The force is part of what a refresh compares: another force lays out with
// nothing changed, the same force again does not.
TEST_F(DrivePanelTest, AnotherForceLaysOutAgainTheSameForceDoesNot) {
  source.SetDrives({Readable(u"C", 12345678901), NoMedium(u"D"), Readable(u"E", 996148)});
  // The layouts column is a running total, so a repeated number means the refresh laid out
  // nothing.
  const struct {
    std::int16_t force;
    int layouts;
  } refreshes[] = {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {0, 3}};
  for (const auto& refresh : refreshes) {
    Refresh(refresh.force);
    EXPECT_EQ(slots.layouts, refresh.layouts) << refresh.force;
  }
}

struct ChangeCase {
  const char* what;
  std::vector<Drive> before;
  std::vector<Drive> after;
  bool laysOut;
};

TEST_F(DrivePanelTest, EveryChangeOfTheLinesShownLaysOutAndNothingElseDoes) {
  // In the third row, drive and megabytes written one after the other would read "/a12" both
  // times, from "/a1" with 2 and from "/a" with 12, so the comparison has to keep the two apart. A
  // drive without a medium added after the last readable one changes no line shown and causes no
  // layout.
  const ChangeCase cases[] = {
      {"moved with equal free megabytes", {Readable(u"/a", 5e9)}, {Readable(u"/b", 5e9)}, true},
      {"readability swapped", {Readable(u"/a", 5e9), NoMedium(u"/b")}, {NoMedium(u"/a"), Readable(u"/b", 5e9)}, true},
      {"letters that would run into one", {Readable(u"/a1", 2 * kMegabyte)}, {Readable(u"/a", 12 * kMegabyte)}, true},
      {"an unreadable drive come", {Readable(u"/a", 5e9)}, {Readable(u"/a", 5e9), NoMedium(u"/b")}, false},
      {"unchanged", {Readable(u"/a", 5e9), NoMedium(u"/b")}, {Readable(u"/a", 5e9), NoMedium(u"/b")}, false},
  };
  for (const ChangeCase& c : cases) {
    source.SetDrives(c.before);
    Refresh();
    // The panel still remembers the previous case, so the refresh that sets up the starting state
    // may lay out or not. Counting from here measures just the change.
    const int before = slots.layouts;
    source.SetDrives(c.after);
    Refresh();
    EXPECT_EQ(slots.layouts - before, c.laysOut ? 1 : 0) << c.what;
  }
}

TEST_F(DrivePanelTest, DriveWithoutMediumBetweenReadableOnesGetsNoLine) {
  const Drive c = Readable(u"C", 12345678901);
  const Drive e = Readable(u"E", 996148, 1020054733);
  source.SetDrives({c, NoMedium(u"D"), e});
  Refresh();

  EXPECT_EQ(Slot(0).caption, LetterLine(c));
  // The drive without a medium writes its text to the next free slot but does not use it up, so E
  // overwrites that text in the same slot. The recorded captions show both writes in order.
  EXPECT_EQ(Slot(1).captions, (std::vector<rt::Text>{panel::F_GetNoMediumCaption(u"D"), LetterLine(e)}));
  EXPECT_EQ(Slot(0).top, 150);
  EXPECT_EQ(Slot(1).top, 366);
  EXPECT_EQ(Slot(0).left, 100);
  EXPECT_TRUE(Slot(0).visible && Slot(1).visible);
  EXPECT_FALSE(Slot(2).visible);
  EXPECT_TRUE(Slot(2).captions.empty());
  EXPECT_EQ(slots.windowHeight, 432 + 67);
  EXPECT_EQ(slots.frameHeight, 432 + 150);
  // The recording slots measure 100 twips per character, so the longest caption sets the width.
  const float widest = 100.0f * static_cast<float>(std::max(LetterLine(c).size(), LetterLine(e).size()));
  EXPECT_EQ(slots.windowWidth, widest + 190);
  EXPECT_EQ(slots.frameWidth, widest + 190);
}

TEST_F(DrivePanelTest, LastDriveWithoutMediumLeavesItsSlotWhereItWas) {
  source.SetDrives({Readable(u"C", 12345678901), NoMedium(u"D")});
  Refresh();
  // With no readable drive after it, D's text stays in the slot, yet the slot gets no place and
  // adds no height: the window is sized for one line.
  EXPECT_EQ(Slot(1).caption, panel::F_GetNoMediumCaption(u"D"));
  EXPECT_FALSE(Slot(1).visible);  // never filled: stays hidden
  EXPECT_FALSE(Slot(1).top.has_value());
  EXPECT_EQ(slots.windowHeight, 216 + 67);

  // Once filled, the slot keeps its place and visibility when the drive loses its medium.
  source.SetDrives({Readable(u"C", 12345678901), Readable(u"D", 996148)});
  Refresh();
  source.SetDrives({Readable(u"C", 12345678901), NoMedium(u"D")});
  Refresh();
  EXPECT_EQ(Slot(1).caption, panel::F_GetNoMediumCaption(u"D"));
  EXPECT_TRUE(Slot(1).visible);
  // 366 is now the frame's lower edge, 216 + 150, so the slot that is still visible lies just
  // below the frame.
  EXPECT_EQ(Slot(1).top, 366);
  EXPECT_EQ(slots.windowHeight, 216 + 67);
}

TEST_F(DrivePanelTest, RemovedDriveMovesTheLinesUpAndLeavesTheStaleSlotBelowTheFrame) {
  const Drive e = Readable(u"E", 996148);
  source.SetDrives({Readable(u"C", 12345678901), Readable(u"D", 5e9), e});
  Refresh();
  EXPECT_EQ(slots.windowHeight, 648 + 67);

  source.SetDrives({Readable(u"C", 12345678901), e});
  Refresh();
  // E moves up from the third slot to the second, taking the place D had.
  EXPECT_EQ(Slot(1).caption, LetterLine(e));
  EXPECT_EQ(Slot(1).top, 366);
  EXPECT_EQ(slots.windowHeight, 432 + 67);
  // The old last line keeps its text and visibility, its top on the frame's lower edge.
  EXPECT_EQ(Slot(2).caption, LetterLine(e));
  EXPECT_TRUE(Slot(2).visible);
  // The slot keeps 582, its place as third line (150 + 2 × 216), which equals the height of a
  // frame for two lines (432 + 150).
  EXPECT_EQ(Slot(2).top, slots.frameHeight);
}

TEST_F(DrivePanelTest, LaysOutOnlyWhenTheWholeMegabytesChange) {
  source.SetDrives({Readable(u"C", 11773.4 * kMegabyte)});
  Refresh();
  ASSERT_EQ(slots.layouts, 1);
  // Megabytes are rounded, not cut off: 11773.4 counts as 11773 and 11773.6 as 11774, which is a
  // change. The later 11774.4 is 11774 again and is not. Cutting off would miss this first step.
  source.Drives()[0].freeBytes = 11773.6 * kMegabyte;
  Refresh();
  EXPECT_EQ(slots.layouts, 2);
  source.Drives()[0].freeBytes = 11774.4 * kMegabyte;
  Refresh();
  EXPECT_EQ(slots.layouts, 2);
}

TEST_F(DrivePanelTest, AnotherForceThanLastTimeLaysOut) {
  source.SetDrives({Readable(u"C", 12345678901)});
  Refresh();
  const int before = slots.layouts;
  // Refresh() passes 0, so 1 and then 0 each differ from the call before and lay out once apiece.
  // A force of 0 is enough for a layout if the last one was 1.
  Refresh(1);
  Refresh(0);
  EXPECT_EQ(slots.layouts, before + 2);
  Refresh(0);
  EXPECT_EQ(slots.layouts, before + 2);
}

TEST_F(DrivePanelTest, RelayoutUsesTheLastRefreshAndKeepsItsSignature) {
  source.SetDrives({Readable(u"C", 12345678901), Readable(u"D", 996148)});
  Refresh();
  slots.lineHeight = 240;               // a larger font
  source.Drives()[1] = NoMedium(u"D");  // not read again by the relayout
  // Lays out from the drives remembered at the last refresh with the slots' present line height:
  // 240 × 1.2 = 288 per step. Had D been read again, the window would be one line high, not two.
  panel.S_SetItem();
  EXPECT_EQ(slots.layouts, 2);
  EXPECT_EQ(Slot(1).top, 150 + 288);
  EXPECT_EQ(slots.windowHeight, 576 + 67);

  // Puts D back to what the first refresh saw. If the relayout had altered the remembered
  // comparison, this refresh would lay out a third time.
  source.Drives()[1] = Readable(u"D", 996148);
  Refresh();  // same free space as before the relayout
  EXPECT_EQ(slots.layouts, 2);
}

TEST_F(DrivePanelTest, NoReadableDriveAtTheFirstRefreshLeavesTheWindowAsItWas) {
  source.SetDrives({NoMedium(u"A"), NoMedium(u"D")});
  Refresh();
  source.SetDrives({});
  Refresh();
  EXPECT_EQ(slots.layouts, 0);
  // With no layout run, the window keeps the size the recording slots start with.
  EXPECT_EQ(slots.windowWidth, 2685);
  EXPECT_EQ(slots.windowHeight, 1920);
  for (const test::RecordingSlots::Slot& slot : slots.slots) EXPECT_FALSE(slot.visible);
}

TEST_F(DrivePanelTest, DrivesBeyondTheSlotsGetNoLine) {
  // One slot per drive letter, 26: the 27th and 28th readable drives have none.
  std::vector<Drive> drives;
  for (int i = 0; i < 28; ++i) drives.push_back(Readable(u"X", 1e9 + i * kMegabyte));
  // Comes after 26 readable drives, when the slots are used up, so its text has no slot to go to.
  // A second caption in any slot would show that it, or one of the last two drives, had been
  // written over a line.
  drives.insert(drives.begin() + 26, NoMedium(u"Z"));
  source.SetDrives(drives);
  Refresh();
  EXPECT_TRUE(Slot(25).visible);
  for (const test::RecordingSlots::Slot& slot : slots.slots) EXPECT_EQ(slot.captions.size(), 1u);
  EXPECT_EQ(slots.windowHeight, 26 * 216 + 67);
}

struct NamesCase {
  const char16_t* drive;
  const char16_t* name;
  std::uint8_t nameCheck;
  std::vector<rt::Text> lines;  // C's line, then D's
};

TEST_F(DrivePanelTest, DisplayNamesComeFromTheFirstMatchingItem) {
  const rt::Text c = u"Cドライブ容量：11.5GB/74.5GB";
  const rt::Text d = u"Dドライブ容量：973KB/74.5GB";
  // Drives and names are comma lists paired by position, and the first equal item wins: "C,C" with
  // "A,B" gives A. An empty item matches no drive but still counts as a position, so ",D" pairs D
  // with the second name. With fewer names than drives, the drive left over keeps its letter form.
  const NamesCase cases[] = {
      {u"C,D", u"System", 1, {u"System：11.5GB/74.5GB", d}},
      {u"C,C", u"A,B", 1, {u"A：11.5GB/74.5GB", d}},
      {u"c", u"System", 1, {c, d}},                                 // letters compare case-sensitively
      {u"C, D", u"System,Data", 1, {u"System：11.5GB/74.5GB", d}},  // " D" is no drive
      {u"D,C", u"Data,System", 1, {u"System：11.5GB/74.5GB", u"Data：973KB/74.5GB"}},
      {u",D", u"Empty,Data", 1, {c, u"Data：973KB/74.5GB"}},
      {u"C,D", u"System,Data", 0, {c, d}},
      {u"C,D", u"System,Data", 2, {c, d}},
      {u"", u"System", 1, {c, d}},
  };
  source.SetDrives({Readable(u"C", 12345678901), Readable(u"D", 996147)});
  // Flipped before each use, giving 1, 0, 1 and so on, so each refresh differs from the last even
  // though the drives stay the same.
  std::int16_t force = 0;
  for (const NamesCase& n : cases) {
    setting.Drive = n.drive;
    setting.Name = n.name;
    setting.NameCheck = n.nameCheck;
    force = static_cast<std::int16_t>(1 - force);  // lay out on every case
    panel.S_SetDisk(force);
    EXPECT_EQ(Slot(0).caption, n.lines[0]) << rt::Utf8(n.drive) << " / " << rt::Utf8(n.name);
    EXPECT_EQ(Slot(1).caption, n.lines[1]) << rt::Utf8(n.drive) << " / " << rt::Utf8(n.name);
  }
}

// A mount point too long for the screen is shortened in the middle until its
// line fits; a name given by the user is shown as given, however long.
TEST_F(DrivePanelTest, ALongMountPointIsShortenedToTheRoomAndANameIsNot) {
  const rt::Text deep = u"/media/user/" + rt::Text(400, u'x') + u"/" + rt::Text(15, u'y') + u"/Photos";
  const Drive drive = Readable(deep.c_str(), 12345678901);
  source.SetDrives({drive, Readable(u"/", 996148)});
  slots.lineRoom = 6000;  // 60 characters
  Refresh();
  const rt::Text& shown = Slot(0).caption;
  EXPECT_LE(100.0f * static_cast<float>(shown.size()), slots.lineRoom);
  // Together with the check above, this pins the length to exactly 60 characters at 100 twips
  // each.
  EXPECT_GT(100.0f * static_cast<float>(shown.size()), slots.lineRoom - 100);  // no shorter than needed
  EXPECT_TRUE(shown.starts_with(u"/media/user/x")) << rt::Utf8(shown);
  // The ellipsis, the last folder and the text after the mount point take 29 characters, leaving
  // 31 of the 60 for the start of the path. The folder of y's before the last one is dropped.
  const rt::Text ending = u"…/Photos" + LetterLine(drive).substr(deep.size());
  EXPECT_TRUE(shown.ends_with(ending)) << rt::Utf8(shown);
  EXPECT_EQ(Slot(1).caption, LetterLine(Readable(u"/", 996148)));
  EXPECT_EQ(slots.windowWidth, 6000 + 190);

  const rt::Text longName(80, u'N');
  // The setting holds the full mount point, so the name must be found by that and not by the
  // shortened text on display.
  setting.Drive = deep;
  setting.Name = longName;
  setting.NameCheck = 1;
  // The drives have not changed, so another force brings about the layout. The name's 80
  // characters alone exceed the room for 60.
  Refresh(1);
  EXPECT_EQ(Slot(0).caption, panel::F_GetDiskCaption(deep, longName, 1, drive.freeBytes, drive.totalBytes));
}

}  // namespace
