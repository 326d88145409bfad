/*
 * Checks how settings are read from and written to an INI file, down to the exact bytes left on
 * disk. The fixture binds one object to a file in a temporary folder; a test puts raw bytes there
 * with WriteFile, calls the object, and compares either the text it returns or the bytes ReadFile
 * gives back. Expected text is UTF-16 while file contents are spelled as code page bytes, so the
 * ANSI code page must be set before the object reads. That page is set apart from the object, and
 * the fixture's constructor and destructor each set it.
 */
#include "ini/cIniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/sides.h"
#include "tests/support/system_code_page.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine.h"

namespace {

// A settings object bound to "Volumewarden.ini" in a fresh folder, section
// "Spacewarden", in the Japanese code page.
class IniFileTest : public ::testing::Test {
 protected:
  IniFileTest() {
    platform::SetAnsiCodePage("CP932");
    // Path() needs dir_, which exists by now because members are built before the constructor's
    // body runs.
    ini_.FileName(rt::FromUtf8(Path().string()));
    ini_.Section(u"Spacewarden");
  }
  ~IniFileTest() override { platform::SetAnsiCodePage(""); }

  std::filesystem::path Path() const { return dir_.Path() / kName; }
  // The bytes go in as given, so a test decides encoding, line ends and spacing itself and does
  // not depend on SetString.
  void WriteFile(const std::string& bytes) const { dir_.Write(kName, bytes); }
  std::string ReadFile() const { return dir_.Read(kName); }

  static constexpr const char* kName = "Volumewarden.ini";
  test::TempDir dir_;
  ini::cIniFile ini_;
};

// Uses a bare object instead of the fixture, whose constructor has already filled both properties.
TEST(IniFile, StartsWithEmptyPropertiesAndKeepsWhatIsSet) {
  ini::cIniFile ini;
  EXPECT_EQ(ini.FileName(), u"");
  EXPECT_EQ(ini.Section(), u"");
  ini.FileName(u"C:\\prog\\user\\Volumewarden.ini");
  ini.Section(u"Spacewarden");
  EXPECT_EQ(ini.FileName(), u"C:\\prog\\user\\Volumewarden.ini");
  EXPECT_EQ(ini.Section(), u"Spacewarden");
}

TEST_F(IniFileTest, MissingOrEmptyValueReadsAsDefault) {
  EXPECT_EQ(ini_.GetString(u"Font", u"none"), u"none");  // no file yet
  // Font has nothing after its equals sign and Top only blanks; both count as empty and give the
  // default, as does a key found in another section.
  WriteFile("[Spacewarden]\r\nFont=\r\nTop=  \r\n[Other]\r\nDrive=C\r\n");
  EXPECT_EQ(ini_.GetString(u"Font", u"none"), u"none");
  EXPECT_EQ(ini_.GetString(u"Top", u"none"), u"none");
  EXPECT_EQ(ini_.GetString(u"Drive", u"none"), u"none");  // another section's key
  EXPECT_EQ(ini_.GetString(u"Font", u""), u"");
}

TEST_F(IniFileTest, DoubleByteValueComesBackWholeWithoutPadding) {
  // "ＭＳ ゴシック" and a half-width kana in the Japanese code page.
  WriteFile("[Spacewarden]\r\nFont=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\xb1\r\n");
  const rt::Text font = ini_.GetString(u"Font", u"");
  EXPECT_EQ(font, u"ＭＳ ゴシックｱ");
  // Two wide letters, a space, four katakana and one half-width kana make 8 characters out of 14
  // bytes, so a length taken from the byte count would show up here as padding.
  EXPECT_EQ(font.size(), 8u);
}

TEST_F(IniFileTest, ValueOverTheBufferComesBackCutToWholeCharacters) {
  // "a" and then "ア" (two bytes each) far beyond the 32767 bytes of the buffer.
  std::string value = "a";
  // Makes 40001 bytes. The single-byte "a" in front puts the end of each two-byte character at an
  // odd offset, so a cut after an even number of bytes, such as 32766, falls inside a character.
  for (int i = 0; i < 20000; ++i) value += "\x83\x41";
  WriteFile("[Spacewarden]\r\nName=" + value + "\r\n");
  const rt::Text name = ini_.GetString(u"Name", u"");
#ifdef _WIN32
  // Windows cuts at 32766 bytes, inside the last character: its lead byte alone
  // reads as the code page's default character.
  SW_SKIP_UNDER_WINE(test::wine::kCutValueByteUnwritten);
  ASSERT_EQ(name.size(), 1u + 16382u + 1u);
  EXPECT_EQ(name.back(), u'・');
#else
  ASSERT_EQ(name.size(), 1u + 16382u);  // 32765 bytes: the next character would need 32767
  EXPECT_EQ(name.back(), u'ア');
#endif
}

TEST_F(IniFileTest, GetIntegerReadsTheLeadingNumber) {
  WriteFile("[Spacewarden]\r\nBold=-1\r\nSize=12pt\r\nFore=blue\r\nItar=\r\nFront=300\r\n");
  const struct {
    const char16_t* key;
    std::int16_t fallback;
    std::int32_t expected;
  } cases[] = {
      {u"Bold", 0, -1}, {u"Size", 0, 12}, {u"Fore", 7, 0}, {u"Itar", 7, 7}, {u"Back", -3, -3}, {u"Front", 0, 300},
  };
  // Text without a leading number reads as 0, not as the fallback: "blue" with fallback 7 gives 0.
  // The fallback is for an empty value (Itar) or a key that is not there (Back). Front shows that
  // a value above one byte comes back whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::Utf8(c.key));
    EXPECT_EQ(ini_.GetInteger(c.key, c.fallback), c.expected);
  }
}

TEST_F(IniFileTest, FirstRunFileGrowsByTheKeysWritten) {
  WriteFile("[Spacewarden]\r\n");
  EXPECT_TRUE(ini_.SetString(u"Top", u"1440"));
  EXPECT_TRUE(ini_.SetString(u"Font", u"ＭＳ ゴシック"));
  // Writing a key a second time replaces its value in place: Top stays above Font and no second
  // Top line appears.
  EXPECT_TRUE(ini_.SetString(u"Top", u"720.5"));
  EXPECT_EQ(ReadFile(), "[Spacewarden]\r\nTop=720.5\r\nFont=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n");
  EXPECT_EQ(ini_.GetString(u"Top", u""), u"720.5");
  EXPECT_EQ(ini_.GetString(u"Font", u""), u"ＭＳ ゴシック");
}

// The folder exists and just the file does not; the write then makes the file, the section header
// and the key in one call.
TEST_F(IniFileTest, WriteCreatesMissingFileAndSection) {
  EXPECT_TRUE(ini_.SetString(u"Front", u"1"));
  EXPECT_EQ(ReadFile(), "[Spacewarden]\r\nFront=1\r\n");
  EXPECT_EQ(ini_.GetInteger(u"Front", 0), 1);
}

TEST_F(IniFileTest, EmptyValueKeepsTheKeyAndDeleteKeyNameRemovesIt) {
  WriteFile("[Spacewarden]\r\nFont=Arial\r\nSize=9\r\n");
  // Setting empty text is not a deletion: the line "Font=" stays in the file, although GetString
  // would then return the default. Removing the line takes DeleteKeyName.
  EXPECT_TRUE(ini_.SetString(u"Font", u""));
  EXPECT_EQ(ReadFile(), "[Spacewarden]\r\nFont=\r\nSize=9\r\n");
  ini_.DeleteKeyName(u"Font");
  EXPECT_EQ(ReadFile(), "[Spacewarden]\r\nSize=9\r\n");
}

TEST_F(IniFileTest, DeleteSectionWithoutNameRemovesTheOwnSection) {
  WriteFile("[Other]\r\nA=1\r\n[Spacewarden]\r\nTop=1\r\n[Last]\r\nB=2\r\n");
  // An empty name stands for the section set on the object. The header goes together with its
  // keys, and the sections on both sides keep their bytes.
  ini_.DeleteSection(u"");
  EXPECT_EQ(ReadFile(), "[Other]\r\nA=1\r\n[Last]\r\nB=2\r\n");
  ini_.DeleteSection(u"Last");
  EXPECT_EQ(ReadFile(), "[Other]\r\nA=1\r\n");
}

TEST_F(IniFileTest, SetStringReportsAFileThatCannotBeWritten) {
  ini_.FileName(rt::FromUtf8((dir_.Path() / "no-such-folder" / kName).string()));
  EXPECT_FALSE(ini_.SetString(u"Top", u"1"));
  // With no file name a write reports failure, while a read still answers with the default.
  ini_.FileName(u"");
  EXPECT_FALSE(ini_.SetString(u"Top", u"1"));
  EXPECT_EQ(ini_.GetString(u"Top", u"d"), u"d");
}

// The same lines in each code page the file may be written in; on Windows only
// the system's applies.
TEST_F(IniFileTest, EnumSectionStringListsTheSectionsLines) {
  const struct {
    const char* codePage;
    std::string font;  // "ＭＳ"
  } cases[] = {{"CP932", "\x82\x6c\x82\x72"}, {"UTF-8", "\xef\xbc\xad\xef\xbc\xb3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    if (!test::ProfileReadsCodePage(c.codePage)) continue;
    // The page in force at the call decides how the raw bytes are decoded, so it has to match the
    // row before the listing is read.
    platform::SetAnsiCodePage(c.codePage);
    WriteFile("[Spacewarden]\r\nTop=100\r\n; note\r\nFont = " + c.font + "\r\nDrive=C,D\r\n[Other]\r\nX=1\r\n");
    // Four old entries against three expected lines: the listing must replace the whole list and
    // shrink it, not just overwrite the front. The comment line is left out, and "Font = " loses
    // the blanks around its equals sign.
    std::vector<rt::Text> lines{u"old1", u"old2", u"old3", u"old4"};
    EXPECT_EQ(ini_.EnumSectionString(lines), 3);
    EXPECT_EQ(lines, (std::vector<rt::Text>{u"Top=100", u"Font=ＭＳ", u"Drive=C,D"}));
  }
}

TEST_F(IniFileTest, EmptyListingsLeaveTheListAsItWas) {
  // A count of 0 goes with an untouched list, so a caller must look at the count and not take the
  // list's contents as the result.
  std::vector<rt::Text> list{u"kept"};
  EXPECT_EQ(ini_.FoldernumSection(list), 0);  // no file
  WriteFile("; only a comment\r\nKey=outside any section\r\n");
  EXPECT_EQ(ini_.FoldernumSection(list), 0);
  EXPECT_EQ(ini_.EnumSectionString(list), 0);
  WriteFile("[Spacewarden]\r\n[Other]\r\n");
  EXPECT_EQ(ini_.EnumSectionString(list), 0);  // empty section
  EXPECT_EQ(list, std::vector<rt::Text>{u"kept"});
}

TEST_F(IniFileTest, FoldernumSectionListsEachSectionOnce) {
  const struct {
    const char* codePage;
    std::string file;
    std::vector<rt::Text> expected;
    // Stays at its default except in the last row, where a header differing only in case is listed
    // once, in its first spelling.
    test::Sides sides{};
  } cases[] = {
      // "表示": in CP932 its first character's second byte is a backslash.
      {"CP932", "[Spacewarden]\r\nA=1\r\n[\x95\x5c\x8e\xa6]\r\n[Other]\r\n", {u"Spacewarden", u"表示", u"Other"}},
      {"UTF-8",
       "[Spacewarden]\r\nA=1\r\n[\xe8\xa1\xa8\xe7\xa4\xba]\r\n[Other]\r\n",
       {u"Spacewarden", u"表示", u"Other"}},
      {"CP932",
       "[Spacewarden]\r\nA=1\r\n[spacewarden]\r\nB=2\r\n[Other]\r\n",
       {u"Spacewarden", u"Other"},
       {.wineDiffers = test::wine::kSectionListedPerHeader}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    if (!test::ProfileReadsCodePage(c.codePage) || test::SkipsRow(c.sides)) continue;
    platform::SetAnsiCodePage(c.codePage);
    WriteFile(c.file);
    // Five old names are more than any row expects, so leftovers would fail the comparison.
    std::vector<rt::Text> names(5, u"old");
    EXPECT_EQ(ini_.FoldernumSection(names), static_cast<std::int32_t>(c.expected.size()));
    EXPECT_EQ(names, c.expected);
  }
}

}  // namespace
