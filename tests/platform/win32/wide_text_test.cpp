#include <gtest/gtest.h>

#include "platform/win32/wide_text.h"

namespace {

// Japanese text and text beyond the basic plane cross the W calls unchanged.
TEST(WideText, CrossesBothWaysUnchanged) {
  for (const rt::Text& text : {rt::Text(), rt::Text(u"Spacewarden"), rt::Text(u"ＭＳ ゴシック"), rt::Text(u"𠮷野家")}) {
    EXPECT_EQ(platform::FromWide(platform::Wide(text)), text);
  }
}

struct BufferCase {
  const wchar_t* buffer;
  std::size_t capacity;
  const char16_t* text;
};

// A fixed-size buffer holds its text up to the first NUL; one that the call
// filled to the end without a NUL gives all it holds and nothing after it.
TEST(WideText, BufferTextEndsAtItsFirstNulOrItsEnd) {
  const BufferCase cases[] = {
      {L"root\0\0\0", 8, u"root"},
      {L"root\0old", 8, u"root"},
      {L"Gothic", 3, u"Got"},
      {L"\0abc", 4, u""},
  };
  for (const BufferCase& c : cases) {
    EXPECT_EQ(platform::FromWideBuffer(c.buffer, c.capacity), rt::Text(c.text)) << rt::Utf8(c.text);
  }
}

}  // namespace
