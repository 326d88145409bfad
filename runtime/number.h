#pragma once
// Numbers as the program reads, rounds and writes them: half-to-even rounding,
// the shortest decimal text with the locale's decimal mark, text read as a number
// (type mismatch when it is none), and the checked narrowing conversions
// (overflow when the value lies outside the target type).

#include <cstdint>

#include "runtime/number_scan.h"
#include "runtime/text.h"

namespace rt {

// x rounded to `places` decimals (negative: tens, hundreds, ...), halves to even.
double RoundHalfEven(double x, int places = 0);

// Shortest decimal form: 15 significant digits for double, 7 for single; no
// leading blank, no grouping, no trailing zeros, "-" for negatives.
Text NumberText(double value);
Text NumberTextSingle(float value);
Text NumberText(std::int64_t value);

// Text read as a number by ScanNumber (runtime/number_scan.h): blanks around it
// are ignored, the locale's group separator is passed over, the locale's decimal
// mark separates the fraction, an exponent and "&H"/"&O" integers are read.
// Anything else raises a type mismatch; a value beyond double an overflow.
double ParseNumber(std::u16string_view text);
// The nearest double of a number already read.
double ScannedToDouble(const ScannedNumber& number);

// Conversions to the program's integer and single types. Fractions round half to
// even; a value outside the type raises an overflow.
std::uint8_t ToByte(double value);
std::int16_t ToInteger(double value);
std::int32_t ToLong(double value);
// Unsigned 32-bit, as security-identifier parts are written (0 to 4294967295).
std::uint32_t ToUnsignedLong(double value);
float ToSingle(double value);

}  // namespace rt
