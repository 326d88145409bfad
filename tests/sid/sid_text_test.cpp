/*
 * Checks three conversions against tables of rows: F_SidToText turns cells into text, F_TextToSid
 * turns text into a binary identifier, and F_SidToCells turns that identifier's bytes back into
 * cells. Cells hold the identifier's bytes four at a time, lowest byte first, with the
 * sub-authorities from cell 2 on. Cells that form no identifier mostly give an empty text, while
 * malformed text raises an error of a given kind. The last test chains all three conversions.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/error.h"
#include "sid/mSid.h"

namespace {

using Cells = std::vector<std::uint32_t>;

// Cell 0: revision 1, the count, authority bytes 0 and 1; cell 1: authority bytes 2 to 5.
constexpr std::uint32_t Head(std::uint32_t count) { return 1 | count << 8; }
// Authority byte 5, the least significant, is the top byte of cell 1, so 0x05000000 stands for
// authority 5.
constexpr std::uint32_t kAuthority5 = 0x05000000;

// Windows accepts identifiers of up to 15 sub-authorities (only building one is
// limited to 8); the POSIX side accepts what it can build.
#ifdef _WIN32
const std::u16string kNineSubAuthorities = u"S-1-5-1-2-3-4-5-6-7-8-9";
#else
const std::u16string kNineSubAuthorities = u"";
#endif

struct TextCase {
  const char* name;
  Cells cells;
  std::u16string text;
};

// The authority bytes run opposite to the cell's: 0x04030201 holds bytes 1, 2, 3, 4, read as
// 0x01020304 = 16909060. Setting bit 24 of cell 0 makes authority byte 1 equal 1, which is 2^32
// and is written in hexadecimal. Cells beyond the count are still written, but fewer cells than
// the count gives no text.
TEST(SidToText, WritesRevisionAuthorityAndEveryCellFromTwoOn) {
  const TextCase cases[] = {
      {"local system", {Head(1), kAuthority5, 18}, u"S-1-5-18"},
      {"administrators", {Head(2), kAuthority5, 32, 544}, u"S-1-5-32-544"},
      {"null authority", {Head(1), 0, 0}, u"S-1-0-0"},
      {"no sub-authorities", {Head(0), kAuthority5}, u"S-1-5"},
      {"unsigned", {Head(1), kAuthority5, 4294967295u}, u"S-1-5-4294967295"},
      {"authority most significant byte first", {Head(1), 0x04030201, 7}, u"S-1-16909060-7"},
      {"longer than the identifier", {Head(1), kAuthority5, 18, 0, 4294967295u}, u"S-1-5-18-0-4294967295"},
      {"authority of 2^32 or more", {Head(1) | 0x01000000, 0, 18}, u"S-1-0x000100000000-18"},
      {"revision other than 1", {2 | 1 << 8, kAuthority5, 18}, u""},
      {"nine sub-authorities", {1 | 9 << 8, kAuthority5, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kNineSubAuthorities},
      {"sixteen sub-authorities",
       {1 | 16 << 8, kAuthority5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       u""},
      {"fewer cells than the count says", {Head(2), kAuthority5, 32}, u""},
      {"one cell", {Head(0)}, u""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(sid::F_SidToText(c.cells), c.text) << c.name;
}

// An empty vector raises, whereas a single cell only gives an empty text.
TEST(SidToText, NoCellsIsOutOfRange) {
  try {
    sid::F_SidToText({});
    FAIL() << "no error";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.Kind(), rt::ErrorKind::OutOfRange);
  }
}

struct BuildCase {
  std::u16string text;
  Cells cells;
};

// Eight sub-authorities are the most a text may have, and one dash at the end is ignored.
TEST(TextToSid, BuildsAuthorityAndSubAuthorities) {
  const BuildCase cases[] = {
      {u"S-1-5-18", {Head(1), kAuthority5, 18}},
      {u"S-1-5-18-", {Head(1), kAuthority5, 18}},
      {u"S-1-5", {Head(0), kAuthority5}},
      {u"S-1-5-32-544", {Head(2), kAuthority5, 32, 544}},
      {u"S-1-16909060-7", {Head(1), 0x04030201, 7}},
      {u"S-1-5-2147483648-4294967295", {Head(2), kAuthority5, 2147483648u, 4294967295u}},
      {u"S-1-5-1-2-3-4-5-6-7-8", {Head(8), kAuthority5, 1, 2, 3, 4, 5, 6, 7, 8}},
      // Parts read as numbers: blanks around them ignored, fractions rounded half to even.
      {u"S-1.0- 5 -18 ", {Head(1), kAuthority5, 18}},
      {u"S-1-5-2.5-3.5", {Head(2), kAuthority5, 2, 4}},
  };
  for (const BuildCase& c : cases) {
    const platform::OwnedSid sid = sid::F_TextToSid(c.text);
    // Stops the test here, so that the bytes of a missing identifier are never read.
    ASSERT_TRUE(sid) << rt::Utf8(c.text);
    EXPECT_EQ(sid::F_SidToCells(sid.Bytes()), c.cells) << rt::Utf8(c.text);
  }
}

// The prefix is case-sensitive. The revision is rounded before it is compared: 0.5 goes to the
// even 0, which is not 1.
TEST(TextToSid, OtherPrefixOrRevisionGivesNone) {
  for (const std::u16string text : {u"s-1-5-18", u"S-2-5-18", u"", u"-", u"X-1-5", u"S-0.5-5"}) {
    EXPECT_FALSE(sid::F_TextToSid(text)) << rt::Utf8(text);
  }
}

// An empty or non-numeric part is a type mismatch, a missing authority or a ninth sub-authority is
// out of range, and 4294967296 (2^32) overflows a 32-bit part, the authority included.
TEST(TextToSid, MalformedTextsRaise) {
  const struct {
    std::u16string text;
    rt::ErrorKind kind;
  } cases[] = {
      {u"S-1-5--18", rt::ErrorKind::TypeMismatch},
      {u"S-1-5-18--", rt::ErrorKind::TypeMismatch},
      {u"S--5-18", rt::ErrorKind::TypeMismatch},
      {u"S-1-x-18", rt::ErrorKind::TypeMismatch},
      {u"S-1", rt::ErrorKind::OutOfRange},
      {u"S", rt::ErrorKind::OutOfRange},
      {u"S-1-5-1-2-3-4-5-6-7-8-9", rt::ErrorKind::OutOfRange},
      {u"S-1-5-4294967296", rt::ErrorKind::Overflow},
      {u"S-1-4294967296-1", rt::ErrorKind::Overflow},
  };
  for (const auto& c : cases) {
    try {
      sid::F_TextToSid(c.text);
      // Unlike FAIL, this does not leave the function, so the remaining rows still run.
      ADD_FAILURE() << rt::Utf8(c.text) << ": no error";
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.Kind(), c.kind) << rt::Utf8(c.text);
    }
  }
}

// Only texts in the form F_SidToText writes can come back unchanged; "S-1-5-18-" would lose its
// last dash.
TEST(SidText, RoundTripsThroughIdentifierAndCells) {
  for (const std::u16string text :
       {u"S-1-5-18", u"S-1-5-32-544", u"S-1-0-0", u"S-1-5", u"S-1-22-1-4294967295", u"S-1-5-21-1-2-3-4-5-6-7"}) {
    const platform::OwnedSid sid = sid::F_TextToSid(text);
    ASSERT_TRUE(sid) << rt::Utf8(text);
    EXPECT_EQ(sid::F_SidToText(sid::F_SidToCells(sid.Bytes())), text);
  }
}

}  // namespace
