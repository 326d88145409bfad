#pragma once
// Tables of text in, text out for the text methods of cFunc.

#include <gtest/gtest.h>

#include <initializer_list>

#include "helpers/cFunc.h"

namespace test {

struct TextRow {
  const char16_t* in;
  const char16_t* out;
};

using TextMethod = rt::Text (helpers::cFunc::*)(const rt::Text&) const;

// Every row's input through the method gives the row's output.
inline void ExpectRows(TextMethod method, std::initializer_list<TextRow> rows) {
  const helpers::cFunc f;
  for (const TextRow& row : rows) {
    const rt::Text in = row.in;
    EXPECT_EQ((f.*method)(in), row.out) << '"' << rt::Utf8(row.in) << '"';
  }
}

}  // namespace test
