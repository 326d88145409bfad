// iconv for FreeXL over MultiByteToWideChar and WideCharToMultiByte: FreeXL
// converts each text of a workbook at once, from the workbook's code page or
// from UTF-16LE, to UTF-8.
#include "platform/iconv_for_freexl/iconv.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The code page's number is the converter itself; UTF-16LE has its own mark.
constexpr std::uintptr_t kUtf16Le = 1200;

// Turns a converter name into a code page number, with 0 for a name that is unknown, malformed or
// not available on this system; iconv_open takes 0 as failure. "CP1252" is read digit by digit as
// 1, 12, 125, 1252.
std::uintptr_t CodePageOf(const char* name) {
  if (std::strcmp(name, "UTF-16LE") == 0) return kUtf16Le;
  if (std::strcmp(name, "ASCII") == 0) return 20127;
  if (std::strcmp(name, "MacRoman") == 0) return 10000;
  if (std::strncmp(name, "CP", 2) != 0 || name[2] == '\0') return 0;
  std::uintptr_t number = 0;
  for (const char* digit = name + 2; *digit != '\0'; ++digit) {
    // The bound is tested before the next digit is added, so the number never passes 655359 and
    // cannot wrap round to a valid page.
    if (*digit < '0' || *digit > '9' || number > 65535) return 0;
    number = number * 10 + static_cast<std::uintptr_t>(*digit - '0');
  }
  return IsValidCodePage(static_cast<UINT>(number)) ? number : 0;
}

size_t Fail(int error) {
  errno = error;
  return static_cast<size_t>(-1);
}

}  // namespace

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  const std::uintptr_t code_page = CodePageOf(from);
  if (std::strcmp(to, "UTF-8") != 0 || code_page == 0) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
  }
  // Nothing is allocated: the handle is the number in pointer form, which is why iconv_close has
  // nothing to free.
  return reinterpret_cast<iconv_t>(code_page);
}

extern "C" size_t iconv(iconv_t converter, char** in, size_t* in_left, char** out, size_t* out_left) {
  if (in == nullptr || *in == nullptr || *in_left == 0) return 0;  // no state to reset
  const auto code_page = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(converter));
  // The Windows calls below take int lengths, so larger counts are turned away before the casts.
  if (*in_left > 0x3FFFFFFF || *out_left > 0x7FFFFFFF) return Fail(E2BIG);
  std::wstring wide;
  if (code_page == kUtf16Le) {
    // A UTF-16 unit is two bytes, so an odd count means a cut-off unit.
    if (*in_left % 2 != 0) return Fail(EILSEQ);
    wide.resize(*in_left / 2);
    std::memcpy(wide.data(), *in, *in_left);
  } else {
    const int length = static_cast<int>(*in_left);
    // The first call only counts the wide characters; the flag makes undefined bytes fail instead
    // of being replaced.
    const int count = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, *in, length, nullptr, 0);
    if (count <= 0) return Fail(EILSEQ);
    wide.resize(static_cast<size_t>(count));
    MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, *in, length, wide.data(), count);
  }
  const int wide_length = static_cast<int>(wide.size());
  // Lone surrogates fail here, which is the only check that UTF-16LE input gets. The byte E9 in
  // CP1252 becomes one wide character and needs two bytes of UTF-8.
  const int needed =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wide_length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return Fail(EILSEQ);
  // Tested before anything is written or any pointer moves, so the caller can retry with a larger
  // buffer.
  if (static_cast<size_t>(needed) > *out_left) return Fail(E2BIG);
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wide_length, *out, needed, nullptr, nullptr);
  *in += *in_left;
  *in_left = 0;
  *out += needed;
  *out_left -= static_cast<size_t>(needed);
  return 0;
}

extern "C" int iconv_close(iconv_t) { return 0; }
