/*
 * Checks the text methods of cFunc: the half-width check, the search for a character, the cutting
 * at a point and the selecting of a control's text. They report trouble in different ways, so the
 * tests look at return values, captured message boxes and error numbers. The half-width check
 * depends on the process-wide ANSI code page, which a scope object sets and puts back. The
 * selection tests use a fake control that records each setting and can refuse it.
 */
#include <gtest/gtest.h>

#include "helpers/cFunc.h"
#include "platform/codepage.h"
#include "runtime/error.h"
#include "tests/support/message_capture.h"

namespace {

using rt::Text;

// Runs a test in one ANSI code page and puts the system's back afterwards.
class ScopedCodePage final {
 public:
  explicit ScopedCodePage(const char* name) { platform::SetAnsiCodePage(name); }
  ~ScopedCodePage() { platform::SetAnsiCodePage(""); }
  // A copy would put the code page back a second time, possibly while another scope still needs
  // its own.
  ScopedCodePage(const ScopedCodePage&) = delete;
  ScopedCodePage& operator=(const ScopedCodePage&) = delete;
};

// The expected answer for one text under each code page, -1 for true and 0 for false.
struct HankakuRow {
  const char16_t* text;
  std::int16_t cp932;
  std::int16_t utf8;
};

// The answer is true when the text has as many ANSI bytes as characters. "ｱｲｳ" takes three bytes
// in CP932 but nine in UTF-8, so its answer changes with the code page. An empty text has 0 of
// both and passes.
TEST(TextHelpers, CheckHankakuCountsAnsiBytesPerCharacter) {
  const HankakuRow rows[] = {
      {u"abc123", -1, -1},
      {u"ｱｲｳ", -1, 0},
      {u"abcあ", 0, 0},
      {u"ＡＢＣ", 0, 0},
      {u"", -1, -1},
      {u"ｱｲｳ漢", 0, 0},
      {u"~!\"#", -1, -1},
      // CP932 has no é: the conversion writes the one byte "?" for it.
      {u"é", -1, 0},
  };
  const helpers::cFunc f;
  test::MessageCapture box;
  {
    ScopedCodePage codePage("CP932");
    for (const HankakuRow& row : rows) EXPECT_EQ(f.check_HANKAKU(row.text), row.cp932) << rt::Utf8(row.text);
  }
  {
    ScopedCodePage codePage("UTF-8");
    for (const HankakuRow& row : rows) EXPECT_EQ(f.check_HANKAKU(row.text), row.utf8) << rt::Utf8(row.text);
  }
  EXPECT_TRUE(box.Messages().empty());
}

// The second text is compared with one character at a time, so "bc" is not found in "abc", and
// neither is an empty text. Case matters. A hit gives the Integer 9, a miss an empty Value.
TEST(TextHelpers, CheckmsgLooksForOneWholeCharacter) {
  const helpers::cFunc f;
  const struct {
    const char16_t* msg;
    const char16_t* chk;
    bool found;
  } rows[] = {{u"abc", u"b", true}, {u"abc", u"d", false}, {u"abc", u"B", false},   {u"abc", u"bc", false},
              {u"abc", u"", false}, {u"", u"a", false},    {u"あいう", u"う", true}};
  for (const auto& row : rows) {
    const rt::Value result = f.F_Checkmsg(row.msg, row.chk);
    if (row.found) {
      ASSERT_EQ(result.Kind(), rt::ValueKind::Integer) << rt::Utf8(row.msg);
      EXPECT_EQ(result.AsInteger(), 9);
    } else {
      EXPECT_TRUE(result.IsEmpty()) << rt::Utf8(row.msg) << " / " << rt::Utf8(row.chk);
    }
  }
  // Past the 16-bit position counter the scan ends with 9 before it starts.
  EXPECT_TRUE(f.F_Checkmsg(Text(32767, u'a'), u"b").IsEmpty());
  EXPECT_EQ(f.F_Checkmsg(Text(32768, u'a'), u"b"), rt::Value(std::int16_t{9}));
}

TEST(TextHelpers, CutTypKeepsWhatStandsInFrontOfTheFirstPoint) {
  const helpers::cFunc f;
  test::MessageCapture box;
  const struct {
    const char16_t* in;
    const char16_t* out;
  } rows[] = {{u"report.txt", u"report"}, {u"a.b.c", u"a"}, {u"readme", u"readme"}, {u".profile", u""}, {u"", u""}};
  for (const auto& row : rows) EXPECT_EQ(f.F_CutTyp(row.in), row.out) << rt::Utf8(row.in);
  EXPECT_EQ(f.F_CutTyp(Text(32767, u'a')), Text(32767, u'a'));
  EXPECT_TRUE(box.Messages().empty());

  // Here the overflow does not reach the caller as an error: the result is an empty text and one
  // message box is shown.
  EXPECT_EQ(f.F_CutTyp(Text(32768, u'a')), u"");
  ASSERT_EQ(box.Messages().size(), 1u);
  EXPECT_EQ(box.Messages()[0].text, u"オーバーフローしました。");
  EXPECT_EQ(box.Messages()[0].icon, platform::MessageIcon::None);
}

// A control whose properties can be taken away, recording what was set.
class FakeTextControl final : public helpers::TextControl {
 public:
  explicit FakeTextControl(rt::Text text) : text_(std::move(text)) {}

  void SetSelStart(std::int32_t start) override {
    Require(hasSelStart);
    selStart = start;
    // Setting the start drops the length, so the start has to be set first. It also means that a
    // length of 5 found afterwards was set anew and is not the initial 5.
    selLength = 0;
  }
  void SetSelLength(std::int32_t length) override {
    Require(hasSelLength);
    selLength = length;
  }
  // Inside this class the name Text means this method, so the type has to be written as rt::Text.
  rt::Text Text() const override {
    Require(hasText);
    return text_;
  }

  bool hasSelStart = true, hasSelLength = true, hasText = true;
  // The starting values differ from 0, so a test can tell a setter that ran from one that did not.
  std::int32_t selStart = 5, selLength = 5;

 private:
  // Runs before anything is stored, so a refused setting leaves the fields unchanged.
  static void Require(bool has) {
    if (!has) rt::Raise(rt::ErrorKind::PropertyNotSupported);
  }
  rt::Text text_;
};

TEST(TextHelpers, HeightRightTextSelectsTheWholeText) {
  const helpers::cFunc f;
  FakeTextControl control(u"あいうえお");
  EXPECT_EQ(f.HeightRightText(&control), 0);
  EXPECT_EQ(control.selStart, 0);
  EXPECT_EQ(control.selLength, 5);

  FakeTextControl empty(u"");
  EXPECT_EQ(f.HeightRightText(&empty), 0);
  EXPECT_EQ(empty.selStart, 0);
  EXPECT_EQ(empty.selLength, 0);
}

TEST(TextHelpers, HeightRightTextReturnsTheNumberOfTheErrorThatStoppedIt) {
  const helpers::cFunc f;
  EXPECT_EQ(f.HeightRightText(nullptr), 424);

  FakeTextControl noText(u"abc");
  // The start is set before the text is read. The failure therefore comes halfway, and the length
  // of 0 is what setting the start left behind.
  noText.hasText = false;
  EXPECT_EQ(f.HeightRightText(&noText), 438);
  EXPECT_EQ(noText.selStart, 0);  // set before the error, kept
  EXPECT_EQ(noText.selLength, 0);

  FakeTextControl noSelStart(u"abc");
  // The very first step fails, so both fields keep their starting 5.
  noSelStart.hasSelStart = false;
  EXPECT_EQ(f.HeightRightText(&noSelStart), 438);
  EXPECT_EQ(noSelStart.selStart, 5);
  EXPECT_EQ(noSelStart.selLength, 5);
}

}  // namespace
