#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"

#ifndef _WIN32
#include "platform/codepage_posix.h"
#endif

namespace {

// Where the two sides convert differently. On Windows the system converts: a
// surrogate pair the code page lacks is two characters to it, and bytes that do
// not decode become the code page's own default character ("・" in CP932), a
// lead byte taking the byte after it along. These are Wine's results, which
// read Windows' own code page tables.
#ifdef _WIN32
constexpr const char* kPairTheCodePageLacks = "x??y";
const std::u16string kCutLeadByte = u"ab・";
const std::u16string kLeadByteBeforeBlank = u"・z";
#else
constexpr const char* kPairTheCodePageLacks = "x?y";
const std::u16string kCutLeadByte = u"ab�";
const std::u16string kLeadByteBeforeBlank = u"� z";
#endif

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
      {"CP932", "ｱ", "\xb1"},                           // half-width kana: one byte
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
  EXPECT_EQ(platform::ToAnsi(u"x\U0001F600y"), kPairTheCodePageLacks);
  EXPECT_EQ(platform::ToAnsi(std::u16string(u"p\xD800q")), "p?q");  // a lone surrogate
  EXPECT_EQ(platform::ToAnsi(std::u16string(u"end\xD800")), "end?");
}

TEST_F(CodePageTest, BytesThatDoNotDecodeBecomeReplacementCharacter) {
  platform::SetAnsiCodePage("CP932");
  EXPECT_EQ(platform::FromAnsi("ab\x82"), kCutLeadByte);  // lead byte cut off at the end
  EXPECT_EQ(platform::FromAnsi("\x82\x20z"), kLeadByteBeforeBlank);
  platform::SetAnsiCodePage("UTF-8");
  EXPECT_EQ(platform::FromAnsi("a\xff"
                               "b"),
            u"a\uFFFDb");
  EXPECT_EQ(platform::FromAnsi("a\xe6\x97"), u"a\uFFFD");  // a cut-off sequence is one piece
}

struct Decoding {
  const char* name;
  std::string bytes;
  std::u16string text;
  // The Windows system decoder gives other counts of U+FFFD for this piece
  // (Wine: one for the first two bytes of an overlong or surrogate form).
  bool systemCountsOtherwise = false;
};

// Well-formed UTF-8 at the edges of each length, and ill-formed pieces, each
// one U+FFFD per maximal subpart without taking the byte that cut it short.
const Decoding kUtf8Cases[] = {
    {"ascii", "A~\x7f", u"A~\x7f"},
    {"two bytes", "\xc2\x80\xdf\xbf", u"\u0080\u07ff"},
    {"three bytes", "\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf", u"\u0800\ud7ff\ue000\uffff"},
    {"four bytes", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", u"\U00010000\U0010FFFF"},
    {"lead before a letter",
     "\xc3"
     "A",
     u"\uFFFDA"},
    {"lead before a new lead", "\xe6\xc3\xa9", u"\uFFFD\u00e9"},
    {"cut-off three-byte form",
     "\xe6\x97"
     "A",
     u"\uFFFDA"},
    {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
    {"overlong three bytes", "\xe0\x80\xaf", u"\uFFFD\uFFFD\uFFFD", true},
    {"overlong four bytes", "\xf0\x80\x80\xaf", u"\uFFFD\uFFFD\uFFFD\uFFFD", true},
    {"surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD", true},
    {"above U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", true},
    {"no lead byte", "\xf5\x80\xff", u"\uFFFD\uFFFD\uFFFD"},
    {"lone continuation",
     "a\x80"
     "b",
     u"a\uFFFDb"},
    {"cut off at the end", "a\xf0\x9f\x98", u"a\uFFFD"},
    {"mixed",
     "a\xf1\x80\x80\xe1\x80\xc2"
     "b\x80"
     "c\x80\xbf"
     "d",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
};

TEST_F(CodePageTest, Utf8IsValidatedWithOneReplacementPerIllFormedPiece) {
  platform::SetAnsiCodePage("UTF-8");
  for (const Decoding& c : kUtf8Cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::FromUtf8(c.bytes), c.text);
#ifdef _WIN32
    if (c.systemCountsOtherwise) {
      EXPECT_EQ(platform::FromAnsi(c.bytes).find_first_not_of(u'\uFFFD'), rt::Text::npos);
      continue;
    }
#endif
    EXPECT_EQ(platform::FromAnsi(c.bytes), c.text);
  }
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

// Every byte string, well-formed or not, comes back from its path text.
std::vector<std::string> PathBytes() {
  std::vector<std::string> all;
  for (int first = 0; first < 256; ++first) {
    all.emplace_back(1, static_cast<char>(first));
    for (int second = 0; second < 256; ++second) all.push_back({static_cast<char>(first), static_cast<char>(second)});
  }
  for (const Decoding& c : kUtf8Cases) all.push_back(c.bytes);
  all.push_back("\x93\xfa\x96\x7b\x8c\xea");  // CP932
  all.push_back("\xed\x40\xfa\x5c");          // CP932's two forms of one character
  return all;
}

TEST_F(CodePageTest, PathBytesComeBackFromTheirText) {
  const std::vector<std::string> all = PathBytes();
  for (const char* codePage : {"UTF-8", "CP932"}) {
    SCOPED_TRACE(codePage);
    platform::SetAnsiCodePage(codePage);
    std::size_t lost = 0;
    for (const std::string& bytes : all) {
      if (platform::ToAnsi(platform::FromAnsiPath(bytes)) != bytes) ++lost;
    }
    EXPECT_EQ(lost, 0u);
  }
}

TEST_F(CodePageTest, PathTextStandsInOnlyForBytesThatDoNotDecode) {
  struct Case {
    const char* codePage;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"UTF-8", "caf\xc3\xa9", u"caf\u00e9"},
      {"UTF-8", "caf\xe9", u"caf\xDCE9"},
      {"UTF-8", "\xc0\xaf.txt", u"\xDCC0\xDCAF.txt"},  // never "/"
      {"UTF-8", "\xed\xa0\x80", u"\xDCED\xDCA0\xDC80"},
      {"UTF-8",
       "\xe6\x97"
       "A",
       u"\xDCE6\xDC97"
       "A"},
      {"CP932", "\x93\xfa\x96\x7b", u"日本"},
      {"CP932", "\x82\x20z", u"\xDC82 z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codePage) + " " + rt::Utf8(c.text));
    platform::SetAnsiCodePage(c.codePage);
    EXPECT_EQ(platform::FromAnsiPath(c.bytes), c.text);
    EXPECT_EQ(platform::ToAnsi(c.text), c.bytes);
  }
}

TEST_F(CodePageTest, UnknownCodePageNameConvertsAsUtf8) {
  platform::SetAnsiCodePage("NO-SUCH-CODEPAGE");
  EXPECT_EQ(platform::ToAnsi(u"日"), "\xe6\x97\xa5");
  EXPECT_EQ(platform::FromAnsi("\xe6\x97\xa5"), u"日");
}
#endif

}  // namespace
