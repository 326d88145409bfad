#include "profile/profile.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/sides.h"
#include "tests/support/system_code_page.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine.h"

namespace {

namespace fs = std::filesystem;

// Text as a file saved by Notepad as "Unicode" holds it: a byte-order mark, then
// UTF-16 units (little-endian unless asked otherwise).
std::string Utf16File(std::u16string_view text, bool bigEndian = false) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// "値" in the code page the profile functions read: the Windows side reads the
// system's (CP932 under the tests' Wine), the POSIX side the user's locale's.
std::string Atai() { return platform::ToAnsi(u"\u5024"); }

constexpr test::Sides kUtf8Mark{.windowsDiffers =
                                    "Windows 10 takes a UTF-8 mark for bytes of the first line; "
                                    "the POSIX side skips it"};
constexpr test::Sides kWholeRewrite{.wineDiffers = test::wine::kRewritesWholeFile};
constexpr test::Sides kEmptyKey{.windowsDiffers =
                                    "Windows reads a line \"=v\" as the key \"\"; the POSIX side "
                                    "has no key without a name, as it writes none"};
constexpr test::Sides kClamped{.windowsDiffers =
                                   "Windows wraps a number beyond 32 bits around; "
                                   "the POSIX side clamps it"};

// An INI file in a fresh folder, read and written through the profile functions.
class ProfileTest : public ::testing::Test {
 protected:
  ~ProfileTest() override { platform::SetAnsiCodePage(""); }

  std::string Path() const { return (dir_.Path() / "test.ini").string(); }
  void WriteFile(const std::string& bytes) const { dir_.Write("test.ini", bytes); }
  std::string ReadFile() const { return dir_.Read("test.ini"); }

  // The value as GetPrivateProfileStringA gives it, "<default>" when it gives the default.
  std::string Get(std::string_view section, std::string_view key, std::size_t size = 32767) const {
    std::string buffer(size, '\x7f');
    const std::size_t length = profile::GetPrivateProfileStringA(section, key, "<default>", buffer, Path());
    EXPECT_LT(length, size);
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
  }

  bool Set(std::string_view section, std::optional<std::string_view> key, std::optional<std::string_view> value) {
    return profile::WritePrivateProfileStringA(section, key, value, Path());
  }

  // The NUL-ended list in a buffer, entries joined by "|".
  static std::string Joined(const std::string& buffer) {
    std::string joined;
    for (std::size_t at = 0; at < buffer.size() && buffer[at] != '\0';) {
      const std::size_t nul = buffer.find('\0', at);
      joined += (joined.empty() ? "" : "|") + buffer.substr(at, nul - at);
      at = nul + 1;
    }
    return joined;
  }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename().string());
    return names;
  }

  test::TempDir dir_;
};

TEST_F(ProfileTest, ReadsValuesTheWayIniFilesAreWritten) {
  const struct {
    const char* name;
    std::string file;
    const char* section;
    std::string key;
    std::string expected;
    test::Sides sides{};
  } cases[] = {
      {"crlf", "[S]\r\nk=v\r\n", "S", "k", "v"},
      {"cr only", "[S]\rk=v\rx=y\r", "S", "x", "y"},
      {"cr only, no line end at end", "[S]\rk=v", "S", "k", "v"},
      {"cr after the last lf", "[T]\nk=1\n[S]\rk=v", "S", "k", "v"},
      {"utf-16 le", Utf16File(u"[S]\r\nk= \u5024 \r\n"), "S", "k", Atai()},
      {"utf-16 le, cr only", Utf16File(u"[S]\rk=v"), "S", "k", "v"},
      {"utf-16 be", Utf16File(u"[S]\nk=v\n", true), "S", "k", "v"},
      // "上" is U+4E0A: its first byte in the file is a line feed's.
      {"utf-16 unit holding byte 0a", Utf16File(u"[S]\r\n\u4E0A=v\r\n"), "S", platform::ToAnsi(u"\u4E0A"), "v"},
      {"lf", "[S]\nk=v\nx=y\n", "S", "x", "y"},
      {"no newline at end", "[S]\r\nk=v", "S", "k", "v"},
      {"blanks around everything", "  [ S ]  \r\n\t k \t=  v  w \t\r\n", "S", "k", "v  w"},
      {"blanks around asked names", "[S]\r\nk=v\r\n", " S ", " k ", "v"},
      {"letter case", "[sPaCe]\r\nKEY=v\r\n", "Space", "key", "v"},
      {"double quotes", "[S]\r\nk=\"  v \"\r\n", "S", "k", "  v "},
      {"single quotes", "[S]\r\nk='v'\r\n", "S", "k", "v"},
      {"mismatched quotes stay", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
      {"lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "\""},
      {"equals sign in value", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
      {"empty value", "[S]\r\nk=\r\n", "S", "k", ""},
      {"key without equals sign", "[S]\r\nk\r\n", "S", "k", "<default>"},
      {"empty key", "[S]\r\n=v\r\n", "S", "", "<default>", kEmptyKey},
#ifdef _WIN32
      {"empty key", "[S]\r\n=v\r\n", "S", "", "v"},
#endif
      {"first duplicate key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
      {"first duplicate section wins", "[S]\r\na=1\r\n[T]\r\n[s]\r\na=2\r\nb=3\r\n", "S", "a", "1"},
      {"later duplicate section unread", "[S]\r\na=1\r\n[s]\r\nb=3\r\n", "S", "b", "<default>"},
      {"comments", ";k=0\r\n[S]\r\n; k=1\r\n  ;k=2\r\nk=3\r\n", "S", "k", "3"},
      {"key before any section", "k=v\r\n[S]\r\n", "S", "k", "<default>"},
      {"key of another section", "[S]\r\n[T]\r\nk=v\r\n", "S", "k", "<default>"},
      {"missing section", "[T]\r\nk=v\r\n", "S", "k", "<default>"},
#ifdef _WIN32
      // Windows takes a header without "]" for no header.
      {"header without bracket", "[S\r\nk=v\r\n", "S", "k", "<default>"},
#else
      {"header without bracket", "[S\r\nk=v\r\n", "S", "k", "v"},
#endif
      {"utf-8 byte-order mark", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v", kUtf8Mark},
#ifdef _WIN32
      // Windows' own row, which Wine decodes as UTF-8.
      {"utf-8 byte-order mark",
       "\xEF\xBB\xBF[S]\r\nk=v\r\n",
       "S",
       "k",
       "<default>",
       {.wineDiffers = test::wine::kUtf8MarkDecoded}},
#endif
      {"empty file", "", "S", "k", "<default>"},
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    SCOPED_TRACE(c.name);
    WriteFile(c.file);
    EXPECT_EQ(Get(c.section, c.key), c.expected);
  }
}

TEST_F(ProfileTest, MissingFileAndTrailingBlanksOfDefault) {
  std::string buffer(100, 'x');
  EXPECT_EQ(profile::GetPrivateProfileStringA("S", "k", "def  ", buffer, Path()), 3u);
  EXPECT_EQ(buffer.substr(0, 4), std::string("def\0", 4));
  EXPECT_EQ(profile::GetPrivateProfileIntA("S", "k", -9, Path()), -9);
}

TEST_F(ProfileTest, DoubleByteLettersDoNotMatchByTheirSecondByte) {
  if (!test::ProfileReadsCodePage("CP932")) GTEST_SKIP() << "the system's code page is not CP932";
  platform::SetAnsiCodePage("CP932");
  // "ア" is 83 41; 83 61 is another character whose second byte is "a".
  WriteFile("[\x83\x41]\r\n\x83\x41=1\r\n[S]\r\n\x83\x61=2\r\n");
  EXPECT_EQ(Get("\x83\x61", "\x83\x41"), "<default>");
  EXPECT_EQ(Get("\x83\x41", "\x83\x41"), "1");
  EXPECT_EQ(Get("s", "\x83\x41"), "<default>");
  EXPECT_EQ(Get("s", "\x83\x61"), "2");
}

// "ゼ" is 83 5D in CP932: its second byte is "]". Names are parsed as
// characters, so it is a name like any other, read, written and listed.
TEST_F(ProfileTest, DoubleByteCharacterWithBracketByteIsAName) {
  platform::SetAnsiCodePage("CP932");
  const std::string ze = "\x83\x5D";
  WriteFile("[" + ze + "]\r\n" + ze + "=1\r\n");
  EXPECT_EQ(Get(ze, ze), "1");
  ASSERT_TRUE(Set(ze, ze, ze + "2"));
  ASSERT_TRUE(Set("S" + ze, "k" + ze, "v"));
  EXPECT_EQ(Get(ze, ze), ze + "2");
  EXPECT_EQ(Get("s" + ze, "K" + ze), "v");
  std::string buffer(100, 'x');
  profile::GetPrivateProfileSectionNamesA(buffer, Path());
  EXPECT_EQ(Joined(buffer), ze + "|S" + ze);
  profile::GetPrivateProfileSectionA(ze, buffer, Path());
  EXPECT_EQ(Joined(buffer), ze + "=" + ze + "2");
  EXPECT_EQ(ReadFile(), "[" + ze + "]\r\n" + ze + "=" + ze + "2\r\n[S" + ze + "]\r\nk" + ze + "=v\r\n");
}

TEST_F(ProfileTest, IntegerFromTheStartOfTheValue) {
  constexpr test::Sides kUpperHex{.windowsDiffers = "Windows reads \"0x\" in lower case only"};
  constexpr test::Sides kFirstCharacters{.windowsDiffers =
                                             "Windows reads the number from the value's first "
                                             "29 characters only; the POSIX side reads it all"};
  const struct {
    const char* value;
    std::int32_t expected;
    test::Sides sides{};
  } cases[] = {
      {"-1", -1},
      {"+7", 7},
      {"12px", 12},
      {"abc", 0},
      {"- 5", 0},
      {"'-5'", -5},
      {"0", 0},
      {"0x1F", 31},
      {"0X1f", 31, kUpperHex},
      {"-0x10", -16},
      {"0x", 0},
      {"0xg", 0},
      {"1.9", 1},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"99999999999", INT32_MAX, kClamped},
      {"-99999999999", INT32_MIN, kClamped},
      {"0xFFFFFFFFFF", INT32_MAX, kClamped},
      {"", 42},
      {"  ", 42},
      // More digits than a 64-bit count holds: 2^64 + 41 must not wrap to 41.
      {"18446744073709551657", INT32_MAX, kClamped},
      {"-98765432109876543210", INT32_MIN, kClamped},
      {"123456789012345678901234567890", INT32_MAX, kClamped},
      {"0000000000000000000000000000042", 42, kFirstCharacters},
#ifdef _WIN32
      {"0X1f", 0},
      {"99999999999", 1215752191},
      {"-99999999999", -1215752191},
      {"0xFFFFFFFFFF", -1},
      {"18446744073709551657", 41},
      {"-98765432109876543210", 450461974},
#endif
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    SCOPED_TRACE(c.value);
    WriteFile(std::string("[S]\r\nk=") + c.value + "\r\n");
    EXPECT_EQ(profile::GetPrivateProfileIntA("S", "k", 42, Path()), c.expected);
  }
  EXPECT_EQ(profile::GetPrivateProfileIntA("S", "missing", 42, Path()), 42);
}

TEST_F(ProfileTest, LongValueIsCutToTheBufferWithoutSplittingACharacter) {
  const struct {
    const char* codePage;
    std::string unit;
    std::size_t expected;
    test::Sides sides{};
  } cases[] = {
      {"UTF-8", "a", 32766},
#ifdef _WIN32
      // Windows cuts at the buffer's size less one, inside a character too.
      {"CP932", "\x93\xfa", 32766, {.wineDiffers = test::wine::kCutValueByteUnwritten}},
      {"UTF-8", "\xe6\x97\xa5", 32766},
#else
      {"CP932", "\x93\xfa", 32765},          // "日": two bytes, the cut would split the 16383rd
      {"UTF-8", "\xe6\x97\xa5", 32764},      // "日": three bytes
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    if (c.unit.size() > 1 && !test::ProfileReadsCodePage(c.codePage)) continue;
    if (test::SkipsRow(c.sides)) continue;
    platform::SetAnsiCodePage(c.codePage);
    std::string value = "a";
    while (value.size() < 40000) value += c.unit;
    WriteFile("[S]\r\nk=" + value + "\r\n");
    EXPECT_EQ(Get("S", "k"), value.substr(0, c.expected));
  }
  EXPECT_EQ(Get("S", "k", 1), "");
  EXPECT_EQ(Get("S", "missing", 4), "<de");
}

TEST_F(ProfileTest, WriteOfOneKeyKeepsEveryOtherByte) {
  SW_SKIP_UNDER_WINE(test::wine::kRewritesWholeFile);
  const std::string head = "; settings\n\n[Other]\r\nTop = 5\r\n\r\n[Spacewarden]\n  Top = 1 ; old\n";
  const std::string tail = "; colours\nFore=0\n\n[Last]\nX=1";
  WriteFile(head + tail);
  ASSERT_TRUE(Set("spacewarden", "TOP", "1440"));
  const std::string changed = "; settings\n\n[Other]\r\nTop = 5\r\n\r\n[Spacewarden]\n  Top=1440\n";
  EXPECT_EQ(ReadFile(), changed + tail);
  // A new key goes after the section's last entry; a new section to the end.
  ASSERT_TRUE(Set("Spacewarden", "Size", "9"));
  ASSERT_TRUE(Set("New", "A", "b"));
  EXPECT_EQ(ReadFile(), changed + "; colours\nFore=0\nSize=9\n\n[Last]\nX=1\n[New]\nA=b\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});  // no temporary file left
}

// Writes keep the file's encoding and line end; a new file is code-page text
// with CR LF. Each row sets a key, adds a key and adds a section.
TEST_F(ProfileTest, WritesKeepTheFilesEncodingAndLineEnd) {
  const std::string value = Atai();
  const struct {
    const char* name;
    std::optional<std::string> before;
    std::string after;
    test::Sides sides{};
  } cases[] = {
      {"new file", std::nullopt, "[S]\r\nk=" + value + "\r\nn=1\r\n[T]\r\na=b\r\n"},
      {"cr lf", "[S]\r\nk=v\r\n", "[S]\r\nk=" + value + "\r\nn=1\r\n[T]\r\na=b\r\n"},
      {"lf", "[S]\nk=v\n", "[S]\nk=" + value + "\nn=1\n[T]\na=b\n", kWholeRewrite},
      {"cr only", "[S]\rk=v\r", "[S]\rk=" + value + "\rn=1\r[T]\ra=b\r", kWholeRewrite},
      {"cr only, no line end at end", "[S]\rk=v", "[S]\rk=" + value + "\rn=1\r[T]\ra=b\r", kWholeRewrite},
      {"utf-16 le", Utf16File(u"[S]\r\nk=v\r\n"), Utf16File(u"[S]\r\nk=\u5024\r\nn=1\r\n[T]\r\na=b\r\n")},
      {"utf-16 le, cr only", Utf16File(u"[S]\rk=v"), Utf16File(u"[S]\rk=\u5024\rn=1\r[T]\ra=b\r"), kWholeRewrite},
      {"utf-16 be", Utf16File(u"[S]\r\nk=v\r\n", true), Utf16File(u"[S]\r\nk=\u5024\r\nn=1\r\n[T]\r\na=b\r\n", true)},
      {"utf-8 mark", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "\xEF\xBB\xBF[S]\r\nk=" + value + "\r\nn=1\r\n[T]\r\na=b\r\n",
       kUtf8Mark},
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    SCOPED_TRACE(c.name);
    fs::remove(Path());
    if (c.before) WriteFile(*c.before);
    ASSERT_TRUE(Set("S", "k", value));
    ASSERT_TRUE(Set("S", "n", "1"));
    ASSERT_TRUE(Set("T", "a", "b"));
    EXPECT_EQ(ReadFile(), c.after);
    EXPECT_EQ(Get("S", "k"), value);
    EXPECT_EQ(Get("T", "a"), "b");
  }
}

TEST_F(ProfileTest, WriteToEmptySectionAndUnchangedWrite) {
  SW_SKIP_UNDER_WINE(test::wine::kRewritesWholeFile);
  WriteFile("[Spacewarden]\r\n\r\n[Next]\r\n");
  ASSERT_TRUE(Set("Spacewarden", "Top", ""));
  EXPECT_EQ(ReadFile(), "[Spacewarden]\r\nTop=\r\n\r\n[Next]\r\n");
  const auto before = fs::last_write_time(Path());
  fs::last_write_time(Path(), before - std::chrono::hours(1));
  ASSERT_TRUE(Set("Spacewarden", "Top", ""));  // the same value again leaves the file alone
  EXPECT_EQ(fs::last_write_time(Path()), before - std::chrono::hours(1));
}

TEST_F(ProfileTest, RemovingKeysAndSections) {
  WriteFile("[S]\r\nk=1\r\n;c\r\nK = 2\r\nx=3\r\n[T]\r\nk=4\r\n[s]\r\ny=5\r\n");
#ifdef _WIN32
  // Windows removes the first line of the key, and the first section of the name.
  ASSERT_TRUE(Set("S", "k", std::nullopt));
  EXPECT_EQ(ReadFile(), "[S]\r\n;c\r\nK=2\r\nx=3\r\n[T]\r\nk=4\r\n[s]\r\ny=5\r\n");
  ASSERT_TRUE(Set("S", std::nullopt, std::nullopt));
  ASSERT_TRUE(Set("S", std::nullopt, std::nullopt));
#else
  ASSERT_TRUE(Set("S", "k", std::nullopt));  // every line of the key in the section
  EXPECT_EQ(ReadFile(), "[S]\r\n;c\r\nx=3\r\n[T]\r\nk=4\r\n[s]\r\ny=5\r\n");
  ASSERT_TRUE(Set("S", std::nullopt, std::nullopt));  // every section of the name
#endif
  EXPECT_EQ(ReadFile(), "[T]\r\nk=4\r\n");
  ASSERT_TRUE(Set("S", std::nullopt, "ignored"));  // no key: the value does not matter
  ASSERT_TRUE(Set("T", "missing", std::nullopt));
  EXPECT_EQ(ReadFile(), "[T]\r\nk=4\r\n");
}

// Several keys in one write: each reads back, the section's other keys and the
// other sections stay; on POSIX a refused key writes none of them.
TEST_F(ProfileTest, SeveralKeysInOneWrite) {
  WriteFile("[S]\r\nk=1\r\n;note\r\nx=2\r\n[T]\r\nk=3\r\n");
  const std::vector<profile::ProfileEntry> entries{{"k", "9"}, {"new", "5"}, {"Empty", ""}, {"K", "10"}};
  ASSERT_TRUE(profile::WritePrivateProfileEntries("S", entries, Path(), std::chrono::seconds(1)));
  EXPECT_EQ(Get("S", "k"), "10");
  EXPECT_EQ(Get("S", "new"), "5");
  EXPECT_EQ(Get("S", "Empty"), "");
  EXPECT_EQ(Get("S", "x"), "2");
  EXPECT_EQ(Get("T", "k"), "3");
  ASSERT_TRUE(profile::WritePrivateProfileEntries("U", entries, Path(), std::chrono::seconds(1)));
  EXPECT_EQ(Get("U", "new"), "5");
#ifndef _WIN32
  EXPECT_EQ(ReadFile(),
            "[S]\r\nk=10\r\n;note\r\nx=2\r\nnew=5\r\nEmpty=\r\n[T]\r\nk=3\r\n[U]\r\nk=10\r\n"
            "new=5\r\nEmpty=\r\n");
  const std::string before = ReadFile();
  const std::vector<profile::ProfileEntry> refused{{"k", "11"}, {"a=b", "1"}};
  EXPECT_FALSE(profile::WritePrivateProfileEntries("S", refused, Path(), std::chrono::seconds(1)));
  EXPECT_EQ(ReadFile(), before);
#endif
}

// Windows creates an empty file for a removal from a missing one; the POSIX side
// leaves the folder as it was.
TEST_F(ProfileTest, RemovingFromAMissingFileCreatesNothing) {
  const struct {
    bool created;
    test::Sides sides{};
  } cases[] = {
      {false, {.windowsDiffers = "Windows creates an empty file; the POSIX side creates nothing"}},
#ifdef _WIN32
      {true, {.wineDiffers = test::wine::kRemovalCreatesNoFile}},
#endif
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    EXPECT_TRUE(Set("S", "k", std::nullopt));
    EXPECT_TRUE(Set("S", std::nullopt, std::nullopt));
    EXPECT_EQ(fs::exists(Path()), c.created);
    if (c.created) {
      EXPECT_EQ(ReadFile(), "");
    }
  }
}

// A CR without LF ends its line wherever it stands, as Windows' functions read
// it, and a line holding a NUL is passed over; every write that succeeds reads
// back, and every other key reads as before.
TEST_F(ProfileTest, LoneCarriageReturnsAndNulLinesReadAlikeAndWritesReadBack) {
  const std::string kNul(1, '\0');
  constexpr test::Sides kNameBeforeNul{.windowsDiffers =
                                           "Windows reads a line holding a NUL up to the NUL; the "
                                           "POSIX side passes over the whole line"};
  const struct {
    const char* name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> keys;  // of [S], as read
    std::string names;                                      // the section names, "|"-joined
    test::Sides sides{};
  } cases[] = {
      {"lone CR at the end", "[Other]\r\nA=1\r", {}, "Other"},
      {"inside a line",
       "[S]\r\nLeft=-30\reTopx1\r\nk=2\r\n",
       {{"Left", "-30"}, {"eTopx1", "<default>"}, {"k", "2"}},
       "S"},
      {"inside the last line", "[S]\r\nLeft=-30\reTopx1", {{"Left", "-30"}}, "S"},
      {"before a section", "[S]\r\na=1\r[T]\r\nb=2\r\n", {{"a", "1"}, {"b", "<default>"}}, "S|T"},
      {"in a key", "[S]\r\nLe\rft=3\r\n", {{"Le", "<default>"}, {"ft", "3"}, {"Left", "<default>"}}, "S"},
      {"in a value", "[S]\r\nk=a\rb\r\nz=9\r\n", {{"k", "a"}, {"z", "9"}}, "S"},
      {"CR-only line ends", "[S]\ra=1\rb=2\r", {{"a", "1"}, {"b", "2"}}, "S"},
      {"NUL line after keys", "[S]\r\na=1\r\n" + kNul + "\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, "S"},
      {"NUL line before keys", "[S]\r\n" + kNul + "\r\na=1\r\n", {{"a", "1"}}, "S"},
      {"NUL inside a key's line",
       "[S]\r\nx" + kNul + "y=0\r\na=1\r\n",
       {{"a", "1"}, {"x", "<default>"}},
       "S",
       kNameBeforeNul},
      {"NUL in a header", "[S" + kNul + "]\r\n[S]\r\na=1\r\n", {{"a", "1"}}, "S", kNameBeforeNul},
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    SCOPED_TRACE(c.name);
    WriteFile(c.file);
    for (const auto& [key, value] : c.keys) EXPECT_EQ(Get("S", key), value) << key;
    std::string names(100, 'x');
    profile::GetPrivateProfileSectionNamesA(names, Path());
    EXPECT_EQ(Joined(names), c.names);
    // The listing holds every key the reads find, none lost after a NUL line.
    std::string listing(200, 'x');
    profile::GetPrivateProfileSectionA("S", listing, Path());
    const std::string listed = "|" + Joined(listing) + "|";
    for (const auto& [key, value] : c.keys) {
      if (value != "<default>") {
        EXPECT_NE(listed.find("|" + key + "=" + value + "|"), std::string::npos) << key;
      }
    }
    // Each write reads back, and leaves the other keys as they were.
    for (const auto& [section, key] : {std::pair{"S", "Front"}, std::pair{"Other", "A"}, std::pair{"S", "a"}}) {
      ASSERT_TRUE(Set(section, key, "NEW")) << section << "/" << key;
      EXPECT_EQ(Get(section, key), "NEW") << section << "/" << key;
      for (const auto& [other, value] : c.keys) {
        if (std::string_view(section) != "S" || other != key) {
          EXPECT_EQ(Get("S", other), value) << other;
        }
      }
    }
  }
}

#ifndef _WIN32
// Windows writes these texts as they are, to be read back as other lines.
TEST_F(ProfileTest, RefusesTextsThatWouldBecomeOtherLines) {
  WriteFile("[S]\r\nk=v\r\n=old\r\n");
  const struct {
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
  } cases[] = {
      {"S", "k", "v\r\n[Evil]"}, {"S", "k", "a\nb"},   {"S", "k", std::string("a\0b", 3)},
      {"S]x", "k", "v"},         {"S\n", "k", "v"},    {"S", "a=b", "v"},
      {"S", "[T]", "v"},         {"S", ";c", "v"},     {"S", "k\r", std::nullopt},
      {"S", "", "new"},          {"S", " \t ", "new"}, {"S", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section + " / " + c.key.value_or("(none)"));
    EXPECT_FALSE(Set(c.section, c.key, c.value));
  }
  EXPECT_EQ(ReadFile(), "[S]\r\nk=v\r\n=old\r\n");
}

// Permission bits and symbolic links are POSIX's.
TEST_F(ProfileTest, RewriteKeepsPermissionsAndFollowsLinks) {
  WriteFile("[S]\r\nk=v\r\n");
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path link = dir_.Path() / "link.ini";
  fs::create_symlink(Path(), link);
  ASSERT_TRUE(profile::WritePrivateProfileStringA("S", "k", "w", link.string()));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(), "[S]\r\nk=w\r\n");
  EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

#endif

TEST_F(ProfileTest, ReadOnlyFileIsNotReplaced) {
  SW_SKIP_UNDER_WINE(test::wine::kReadOnlyWrittenAsRoot);
  WriteFile("[S]\r\nk=v\r\n");
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(Set("S", "k", "w"));
  EXPECT_EQ(ReadFile(), "[S]\r\nk=v\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldFileIntact) {
  // A file name so long that no temporary file can be made beside it.
  const std::string name = std::string(245, 'n') + ".ini";
  dir_.Write(name, "[S]\r\nk=v\r\n");
  const std::string path = (dir_.Path() / name).string();
  const bool written = profile::WritePrivateProfileStringA("S", "k", "w", path);
  const bool removed = profile::WritePrivateProfileStringA("S", std::nullopt, std::nullopt, path);
  EXPECT_EQ(dir_.Read(name), "[S]\r\nk=v\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
  // Windows reports both writes as failed; under Wine that is chance.
  SW_SKIP_UNDER_WINE(test::wine::kLongProfilePathUnchecked);
  EXPECT_FALSE(written);
  EXPECT_FALSE(removed);
}

// Something that is not a file to read where the file should be: a folder, a
// named pipe, which must not make a read wait for a writer, a link to a device
// without end, a file beyond the bound, which must not be read into memory.
TEST_F(ProfileTest, UnreadablePathsGiveDefaultsAndFailedWrites) {
  std::vector<std::pair<const char*, std::function<void()>>> kinds{
      {"folder", [this] { fs::create_directory(Path()); }}};
#ifndef _WIN32
  kinds.emplace_back("named pipe", [this] { ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0); });
  kinds.emplace_back("link to a device", [this] { fs::create_symlink("/dev/zero", Path()); });
  kinds.emplace_back("file beyond the bound", [this] {
    WriteFile("[S]\r\nk=v\r\n");
    fs::resize_file(Path(), profile::kProfileFileBound + 1);
  });
#endif
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    fs::remove(Path());
    make();
    EXPECT_EQ(Get("S", "k"), "<default>");
    EXPECT_FALSE(Set("S", "k", "v"));
    std::string buffer(10, 'x');
    EXPECT_EQ(profile::GetPrivateProfileSectionNamesA(buffer, Path()), 0u);
    EXPECT_EQ(buffer[0], '\0');
  }
#ifndef _WIN32
  EXPECT_EQ(profile::ProfileWriteFailure(), "it is larger than 1048576 bytes");
  EXPECT_EQ(fs::file_size(Path()), profile::kProfileFileBound + 1);
#endif
  EXPECT_FALSE(profile::WritePrivateProfileStringA("S", "k", "v", ""));
}

TEST_F(ProfileTest, SectionListingGivesTheEntriesOfTheFirstSection) {
  WriteFile("[S]\r\n  Top = 1 \r\n;comment\r\n\r\nFont=\"Arial \"\r\nbare\r\nTop=2\r\n[T]\r\nx=1\r\n[s]\r\ny=2\r\n");
  std::string buffer(100, 'x');
  const std::size_t length = profile::GetPrivateProfileSectionA("s", buffer, Path());
  EXPECT_EQ(buffer.substr(0, length + 1), std::string("Top=1\0Font=\"Arial \"\0bare\0Top=2\0\0", 32));
  EXPECT_EQ(length, 31u);
  EXPECT_EQ(profile::GetPrivateProfileSectionA("none", buffer, Path()), 0u);
  EXPECT_EQ(buffer[0], '\0');
}

TEST_F(ProfileTest, SectionNamesOnceEachInFileOrder) {
  WriteFile("k=0\r\n[B]\r\n[a]\r\n[]\r\n[ b ]\r\n[A]\r\n[C]\r\n");
  std::string buffer(100, 'x');
#ifdef _WIN32
  // Windows lists every header with a name, duplicates too.
  EXPECT_EQ(profile::GetPrivateProfileSectionNamesA(buffer, Path()), 10u);
  EXPECT_EQ(Joined(buffer), "B|a|b|A|C");
#else
  EXPECT_EQ(profile::GetPrivateProfileSectionNamesA(buffer, Path()), 6u);
  EXPECT_EQ(Joined(buffer), "B|a|C");
#endif
}

// A list cut to the buffer gives buffer.size() - 2 on both sides; the POSIX side
// places the whole entries that fit and NULs up to there, so no byte counted is
// unwritten, where Windows places what fits of the next entry too.
TEST_F(ProfileTest, ListThatDoesNotFitHoldsTheWholeEntriesThatFit) {
  constexpr test::Sides kWholeEntries{.windowsDiffers =
                                          "Windows places the part of the next entry that fits; "
                                          "the POSIX side places whole entries only"};
  WriteFile("[Section]\r\nAa=1\r\nBb=22\r\n");
  const struct {
    bool names;
    std::size_t size;
    std::size_t result;
    std::string placed;
    test::Sides sides{};
  } cases[] = {
      // Everything just fits.
      {false, 12, 11, std::string("Aa=1\0Bb=22\0\0", 12), {.wineDiffers = test::wine::kFullListCut}},
      {false, 11, 9, std::string("Aa=1\0\0\0\0\0\0\0", 11), kWholeEntries},
      {false, 6, 4, std::string("Aa=1\0\0", 6), kWholeEntries},
      {false, 5, 3, std::string(5, '\0'), kWholeEntries},  // no entry fits
      {false, 1, 0, std::string(1, '\0')},
      {true, 6, 4, std::string(6, '\0'), kWholeEntries},
      // Section names that exactly fill the buffer are cut, as Windows cuts them.
      {true, 9, 7, std::string(9, '\0'), kWholeEntries},
      {true, 10, 8, std::string("Section\0\0x", 10)},
#ifdef _WIN32
      {true, 9, 7, std::string("Section\0\0", 9), {.wineDiffers = test::wine::kCutNamesOneNul}},
      {false, 11, 9, std::string("Aa=1\0Bb=2\0\0", 11)},
      {false, 6, 4, std::string("Aa=1\0\0", 6)},
      {false, 5, 3, std::string("Aa=\0\0", 5)},
      {true, 6, 4, std::string("Sect\0\0", 6), {.wineDiffers = test::wine::kCutNamesOneNul}},
#endif
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    SCOPED_TRACE((c.names ? "names " : "section ") + std::to_string(c.size));
    std::string buffer(c.size, 'x');
    const std::size_t result = c.names ? profile::GetPrivateProfileSectionNamesA(buffer, Path())
                                       : profile::GetPrivateProfileSectionA("Section", buffer, Path());
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(buffer, c.placed);
  }
}

}  // namespace
