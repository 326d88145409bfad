#include <gtest/gtest.h>

#include "runtime/error.h"
#include "runtime/number.h"

namespace {

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
  EXPECT_EQ(rt::RoundHalfEven(2.5), 2.0);
  EXPECT_EQ(rt::RoundHalfEven(3.5), 4.0);
  EXPECT_EQ(rt::RoundHalfEven(-2.5), -2.0);
  EXPECT_EQ(rt::RoundHalfEven(1.25, 1), 1.2);
  EXPECT_EQ(rt::RoundHalfEven(1.75, 1), 1.8);
}

TEST(NumberText, ShortestForm) {
  EXPECT_EQ(rt::NumberText(1024.0), u"1024");
  EXPECT_EQ(rt::NumberText(11.5), u"11.5");
  EXPECT_EQ(rt::NumberText(-0.0), u"0");
  EXPECT_EQ(rt::NumberTextSingle(1500.25f), u"1500.25");
  EXPECT_EQ(rt::NumberText(std::int64_t{-1}), u"-1");
}

TEST(ToByte, OutsideTheTypeOverflows) {
  EXPECT_EQ(rt::ToByte(255), 255);
  try {
    rt::ToByte(300);
    FAIL();
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.Number(), 6);
    EXPECT_EQ(e.Description(), u"オーバーフローしました。");
  }
}

TEST(ParseNumber, BlanksAroundAreIgnoredAndTextIsATypeMismatch) {
  EXPECT_EQ(rt::ParseNumber(u"  1500.5 "), 1500.5);
  EXPECT_EQ(rt::ParseNumber(u"-1"), -1.0);
  EXPECT_THROW(rt::ParseNumber(u""), rt::Error);
  EXPECT_THROW(rt::ParseNumber(u"abc"), rt::Error);
}

}  // namespace
