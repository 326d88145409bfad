#pragma once
// Security identifiers as text ("S-1-5-18") and back, and the account lookups by
// identifier and by name. The routines keep no state; errors of the runtime
// (out of range, type mismatch, overflow) pass to the caller.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/security.h"
#include "runtime/text.h"

namespace sid {

// `sidCells` holds one identifier byte for byte in 32-bit cells: cell 0 the
// revision, the sub-authority count and authority bytes 0 and 1, cell 1 authority
// bytes 2 to 5, cells 2 and on one sub-authority each, so that an identifier with
// n sub-authorities fills 2 + n cells.

// The identifier's text: "S-1", "-" and the authority, then "-" and each cell
// from index 2 to the end of the array as an unsigned number. An authority of
// 2^32 or more is written as "0x" and twelve hexadecimal digits. Empty text when
// the cells do not hold a valid identifier; no cells at all is out of range.
rt::Text F_SidToText(const std::vector<std::uint32_t>& sidCells);

// A new identifier built from its text. Null when the first part is not "S" or
// the second part not 1, or when the platform builds none; fewer than three
// parts or a ninth sub-authority is out of range, an empty or non-numeric part a
// type mismatch, a part outside 0 to 4294967295 an overflow.
platform::OwnedSid F_TextToSid(std::u16string_view sidText);

// The cells of an identifier's bytes, four bytes to a cell.
std::vector<std::uint32_t> F_SidToCells(platform::SidBytes sid);

// The identifier and domain of `account` on `system` (empty: this machine). The
// first call asks for the sizes; when it reports an identifier of at least one
// cell, `sidCells` becomes that many cells and `domain` 255 blanks for the second
// call, after which `domain` is the whole buffer: the domain name, a NUL and the
// remaining blanks. Returns the last call's result: nonzero for success.
std::int32_t F_LookupNameSid(std::u16string_view system, std::u16string_view account,
                             std::vector<std::uint32_t>& sidCells, rt::Text& domain, std::int32_t& use);

// The account and domain names of the identifier `sid` on `system` (empty: this
// machine), in two calls: the first with `account` and `domain` as passed in and
// sizes 0 asks for the sizes, the second writes the names into buffers of blanks
// that size. Returns the last call's result: nonzero for success.
std::int32_t F_LookupSidName(std::u16string_view system, platform::SidBytes sid, rt::Text& account, rt::Text& domain,
                             std::int32_t& use);

}  // namespace sid
