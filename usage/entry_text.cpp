/*
 * Builds the Japanese and numeric texts that describe an entry, a folder's remainder and a running
 * scan. The public functions share two building blocks: Grouped for whole numbers and NameText for
 * raw name bytes, which the question and the progress line reuse together with SizeText. Nothing
 * here keeps state.
 */
#include "usage/entry_text.h"

#include <cstdio>
#include <string>

#include "panel/capacity_text.h"
#include "runtime/utf8.h"

namespace usage {
namespace {

// The count with a comma between each three digits ("1,234,567").
rt::Text Grouped(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  rt::Text out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains: "1234567" gets them at i = 1 (6 left)
    // and i = 4 (3 left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += static_cast<char16_t>(digits[i]);
  }
  return out;
}

}  // namespace

rt::Text NameText(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  rt::Text out;
  while (!bytes.empty()) {
    const rt::Utf8Char c = rt::DecodeUtf8(bytes);
    if (c.wellFormed) {
      rt::AppendUtf16(out, c.value);
    } else {
      // The bytes of a malformed sequence are written one by one, so 0x8A becomes the four
      // characters \x8A.
      for (std::size_t i = 0; i < c.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out += u"\\x";
        out += static_cast<char16_t>(kHex[byte >> 4]);
        out += static_cast<char16_t>(kHex[byte & 0xF]);
      }
    }
    bytes.remove_prefix(c.length);
  }
  return out;
}

rt::Text SizeText(std::uint64_t bytes) { return panel::F_GetSizeText(static_cast<double>(bytes)); }

rt::Text ShareText(std::uint64_t part, std::uint64_t whole) {
  if (whole == 0) return u"0%";
  // Tenths of a percent, rounded half up in whole numbers so no float decides a tie.
  const std::uint64_t tenths = (part * 2000 / whole + 1) / 2;
  // One part of 3: 2000 / 3 = 666, and (666 + 1) / 2 = 333 tenths, written as "33.3%".
  return Grouped(tenths / 10) + u"." + static_cast<char16_t>(u'0' + tenths % 10) + u"%";
}

rt::Text FilesText(std::uint64_t files) { return Grouped(files); }

rt::Text RestText(std::uint64_t entries) { return u"ほか " + Grouped(entries) + u" 項目"; }

rt::Text TrashQuestion(const EntryFacts& entry) {
  return u"「" + NameText(entry.name) + u"」(" + SizeText(entry.allocated) + u") をごみ箱へ移動しますか?";
}

rt::Text ProgressText(const ScanProgress& progress) {
  return Grouped(progress.files) + u" ファイル  " + SizeText(progress.bytes) + u"  " + NameText(progress.folder);
}

}  // namespace usage
