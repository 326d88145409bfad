#pragma once
// The helper methods of cFunc for numbers and prices: the thousands separator
// "," out of and into price texts, a leading number cut off a text, and
// rounding to a number of places in exact decimal arithmetic.

#include <cstdint>

#include "runtime/currency.h"
#include "runtime/text.h"
#include "runtime/value.h"

namespace helpers {

class NumberHelpers {
 public:
  // The text methods walk their text with a 16-bit position counter: a text of
  // more than 32767 characters raises an overflow before anything is produced.

  // s without any ",".
  rt::Text getPrice(const rt::Text& s) const;
  // s with a "," after the thousands of an integer part of four or five
  // characters (every character in front of the last "." counts, a sign too).
  rt::Text setPrice(const rt::Text& s) const;
  // The amount written with "," between digit groups and read back.
  rt::Currency setPrice2(const rt::Currency& s) const;
  // outStr = Inpstr without as many leading characters as Inpstr holds digits,
  // and without the blanks then at its front.
  void S_CutNum(const rt::Text& Inpstr, rt::Text& outStr) const;

  // dec rounded to pos places (negative pos: tens, hundreds, ...) in exact
  // decimal arithmetic: half away from zero, magnitude up, magnitude down. The
  // result holds an exact decimal. Type mismatch when dec is no number,
  // overflow when dec × 10^pos or 10^pos lies outside the exact decimal.
  rt::Value DecRound(const rt::Value& dec, const std::int16_t& pos) const;
  rt::Value DecCeil(const rt::Value& dec, const std::int16_t& pos) const;
  rt::Value DecFloor(const rt::Value& dec, const std::int16_t& pos) const;
};

}  // namespace helpers
