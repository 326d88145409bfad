#include <gtest/gtest.h>

#include "usage/entry_text.h"

namespace {

// Names keep every valid character and show each byte of an invalid sequence
// as \xNN; shares round to a tenth; counts group by three digits.
TEST(EntryText, NamesSharesAndCounts) {
  EXPECT_EQ(usage::NameText("写真 2026"), u"写真 2026");
  EXPECT_EQ(usage::NameText("bad\xff\xfe.txt"), u"bad\\xFF\\xFE.txt");
  EXPECT_EQ(usage::NameText("cut\xe5\x86"), u"cut\\xE5\\x86");
  const struct {
    std::uint64_t part, whole;
    const char16_t* text;
  } shares[] = {{1, 3, u"33.3%"},
                {2, 3, u"66.7%"},
                {1, 2000, u"0.1%"},
                {1, 2001, u"0.0%"},
                {5, 5, u"100.0%"},
                {0, 0, u"0%"},
                {1ull << 50, 1ull << 51, u"50.0%"}};
  for (const auto& s : shares) EXPECT_EQ(usage::ShareText(s.part, s.whole), s.text) << s.part << "/" << s.whole;
  EXPECT_EQ(usage::FilesText(0), u"0");
  EXPECT_EQ(usage::FilesText(999), u"999");
  EXPECT_EQ(usage::FilesText(1234567), u"1,234,567");
}

}  // namespace
