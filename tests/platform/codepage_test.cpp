#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/text.h"

namespace {

// Runs each test in a fixed code page and returns to the system's afterwards.
class CodePageTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::SetAnsiCodePage(""); }
};

struct Encoding {
  const char* codePage;
  const char* textUtf8;
  std::string bytes;
};

TEST_F(CodePageTest, EncodesAndDecodesEachCodePageByItsBytes) {
  const Encoding cases[] = {
      {"CP932", "日本語", "\x93\xfa\x96\x7b\x8c\xea"},  // double-byte characters
      {"CP932", "ｱ", "\xb1"},                          // half-width kana: one byte
      {"CP932", "ドライブ容量：C", "\x83\x68\x83\x89\x83\x43\x83\x75\x97\x65\x97\xca\x81\x46\x43"},
      {"CP932", "A=1;", "A=1;"},
      {"UTF-8", "日本語", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
      {"UTF-8", "ｱ", "\xef\xbd\xb1"},
      {"UTF-8", "😀", "\xf0\x9f\x98\x80"},
      {"CP932", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.codePage) + " " + c.textUtf8);
    platform::SetAnsiCodePage(c.codePage);
    const rt::Text text = rt::FromUtf8(c.textUtf8);
    EXPECT_EQ(platform::ToAnsi(text), c.bytes);
    EXPECT_EQ(platform::FromAnsi(c.bytes), text);
  }
}

TEST_F(CodePageTest, CharacterTheCodePageLacksBecomesQuestionMark) {
  platform::SetAnsiCodePage("CP932");
  EXPECT_EQ(platform::ToAnsi(u"a\u00e9b"), "a?b");
  EXPECT_EQ(platform::ToAnsi(u"x\U0001F600y"), "x?y");  // a surrogate pair is one character
  EXPECT_EQ(platform::ToAnsi(std::u16string(u"p\xD800q")), "p?q");  // a lone surrogate
  EXPECT_EQ(platform::ToAnsi(std::u16string(u"end\xD800")), "end?");
}

TEST_F(CodePageTest, BytesThatDoNotDecodeBecomeReplacementCharacter) {
  platform::SetAnsiCodePage("CP932");
  EXPECT_EQ(platform::FromAnsi("ab\x82"), u"ab\uFFFD");  // lead byte cut off at the end
  EXPECT_EQ(platform::FromAnsi("\x82\x20z"), u"\uFFFD z");
  platform::SetAnsiCodePage("UTF-8");
  EXPECT_EQ(platform::FromAnsi("a\xff" "b"), u"a\uFFFDb");
  EXPECT_EQ(platform::FromAnsi("a\xe6\x97"), u"a\uFFFD\uFFFD");
}

TEST_F(CodePageTest, LongTextsRoundTrip) {
  platform::SetAnsiCodePage("CP932");
  rt::Text text;
  for (int i = 0; i < 5000; ++i) text += u"容量ｱa";
  const std::string bytes = platform::ToAnsi(text);
  EXPECT_EQ(bytes.size(), 5000u * 6u);
  EXPECT_EQ(platform::FromAnsi(bytes), text);
}

#ifndef _WIN32
TEST_F(CodePageTest, EmptyNameReturnsToLocaleCodePage) {
  platform::SetAnsiCodePage("CP932");
  EXPECT_EQ(platform::AnsiCodePage(), "CP932");
  platform::SetAnsiCodePage("");
  // The tests run in the C.UTF-8 locale; the plain C locale counts as UTF-8 too.
  EXPECT_EQ(platform::AnsiCodePage(), "UTF-8");
  EXPECT_EQ(platform::ToAnsi(u"日"), "\xe6\x97\xa5");
}

TEST_F(CodePageTest, UnknownCodePageNameConvertsAsUtf8) {
  platform::SetAnsiCodePage("NO-SUCH-CODEPAGE");
  EXPECT_EQ(platform::ToAnsi(u"日"), "\xe6\x97\xa5");
  EXPECT_EQ(platform::FromAnsi("\xe6\x97\xa5"), u"日");
}
#endif

}  // namespace
