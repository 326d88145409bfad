#pragma once
// How the program reads a text as a number, before the number gets a type: one
// reading shared by the conversions to floating point, exact decimal and
// currency, so that all of them accept and refuse the same texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// A number read from text. Decimal form: the value is digits × 10^exponent,
// `digits` the significant decimal digits as ASCII without leading zeros (empty
// for zero). Hexadecimal and octal forms ("&H1F", "&O17") carry their bit
// pattern as the platform's 16-bit or 32-bit integer.
struct ScannedNumber {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
  bool isRadixInteger = false;
  std::int32_t radixValue = 0;
};

// Reads `text`: blanks around it are ignored; a sign may lead, or parentheses
// around the number make it negative (accounting notation, "(1234)"); the locale's group
// separator is passed over anywhere after the sign or the first digit; the
// locale's decimal mark starts the fraction; an exponent "E" with an optional sign
// may follow. "&H" (hexadecimal) and "&O" (octal) integers up to FFFF read as a
// 16-bit pattern, larger ones up to FFFFFFFF as a 32-bit one, each taken as
// signed (&HFFFF is -1, &H10000 is 65536). Any other text raises a type
// mismatch; a radix integer beyond 32 bits raises an overflow.
ScannedNumber ScanNumber(std::u16string_view text);

}  // namespace rt
