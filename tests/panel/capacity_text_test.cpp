/*
 * Checks the text of a drive's line: the size figures with their unit, and the caption that puts a
 * drive or display name before free and total space. Tables pair raw byte counts with the exact
 * text expected. F_GetDiskCaption is also run over the size table, which ties the figure inside a
 * line to the one F_GetSizeText gives alone. The decimal mark comes from shared regional settings,
 * so a test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include "panel/capacity_text.h"
#include "runtime/regional.h"

namespace {

using panel::F_GetDiskCaption;
using panel::F_GetSizeText;

struct SizeCase {
  double bytes;
  const char16_t* text;
};

// The unit switches at 0.95 of the next unit, halves round to even, and the number
// is always divided afresh from the byte count.
TEST(F_GetSizeText, UnitsRoundingAndNumberForm) {
  // 0.95 of a megabyte is 996147.2 bytes, so 996147 is still 973KB and 996148 is already 1MB.
  // Halves: 1.5 gives 2KB and 2.5 also 2KB, 1.25 gives 1.2GB and 1.75 gives 1.8GB. GB is the
  // largest unit, hence 1024GB.
  const SizeCase cases[] = {
      {0, u"0KB"},
      {1536, u"2KB"},
      {2560, u"2KB"},
      {524288, u"512KB"},
      {996147, u"973KB"},
      {996148, u"1MB"},
      {1048576, u"1MB"},
      {1020054732, u"973MB"},
      {1020054733, u"1GB"},
      {1073741824, u"1GB"},
      {1342177280, u"1.2GB"},
      {1879048192, u"1.8GB"},
      {12345678901, u"11.5GB"},
      {80026361856, u"74.5GB"},
      {1000204886016, u"931.5GB"},
      {1099511627776, u"1024GB"},
  };
  for (const SizeCase& c : cases) {
    EXPECT_EQ(F_GetSizeText(c.bytes), c.text) << c.bytes;
    // As the free part of a line, the figure is followed by the one separator.
    const rt::Text line = F_GetDiskCaption(u"C", u"", 0, c.bytes, 0);
    EXPECT_EQ(line, rt::Text(u"Cドライブ容量：") + c.text + u"/0KB") << c.bytes;
  }
}

TEST(F_GetSizeText, UsesTheLocaleDecimalMark) {
  rt::RegionalSettings& regional = rt::Regional();
  // A copy, since the lines below change the shared settings through the reference. The EXPECT
  // checks carry on after a failure, so the restore at the end is still reached.
  const rt::RegionalSettings saved = regional;
  regional.decimalMark = u',';
  regional.groupSeparator = u'.';
  EXPECT_EQ(F_GetSizeText(12345678901), u"11,5GB");
  EXPECT_EQ(F_GetSizeText(1099511627776), u"1024GB");  // never grouped
  regional = saved;
}

struct LineCase {
  const char16_t* letter;
  const char16_t* name;
  std::uint8_t nameCheck;
  double freeBytes;
  double totalBytes;
  const char16_t* line;
};

TEST(F_GetDiskCaption, NameFormOnlyWithANameAndSwitchOne) {
  constexpr double kFree = 12345678901;
  constexpr double kTotal = 80026361856;
  // A one-character drive, "/" included, joins the following word directly; a longer mount point
  // gets a space in between. A name is used as given, leading blank and all.
  const LineCase cases[] = {
      {u"C", u"", 1, kFree, kTotal, u"Cドライブ容量：11.5GB/74.5GB"},
      {u"C", u"Data", 0, kFree, kTotal, u"Cドライブ容量：11.5GB/74.5GB"},
      {u"C", u"Data", 1, kFree, kTotal, u"Data：11.5GB/74.5GB"},
      {u"C", u"Data", 2, kFree, kTotal, u"Cドライブ容量：11.5GB/74.5GB"},
      {u"C", u" Data", 1, kFree, kTotal, u" Data：11.5GB/74.5GB"},
      {u"E", u"", 0, 996147, 1020054733, u"Eドライブ容量：973KB/1GB"},
      {u"/media/usb", u"", 0, 996147, 1020054733, u"/media/usb ドライブ容量：973KB/1GB"},
      {u"/", u"", 0, kFree, kTotal, u"/ドライブ容量：11.5GB/74.5GB"},
      {u"/media/user/写真 ドライブ (USB)", u"", 1, kFree, kTotal,
       u"/media/user/写真 ドライブ (USB) ドライブ容量：11.5GB/74.5GB"},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(F_GetDiskCaption(c.letter, c.name, c.nameCheck, c.freeBytes, c.totalBytes), c.line) << rt::Utf8(c.line);
  }
  // The text for a drive without a medium follows the same spacing rule.
  EXPECT_EQ(panel::F_GetNoMediumCaption(u"D"), u"Dドライブ容量：ディスクが入っていません");
  EXPECT_EQ(panel::F_GetNoMediumCaption(u"/mnt/cd"), u"/mnt/cd ドライブ容量：ディスクが入っていません");
}

}  // namespace
