#pragma once
// The part of iconv that FreeXL uses (open a converter to UTF-8, convert a whole
// buffer, close), for the Windows build, whose C library has no iconv: the
// conversions go through the Windows code-page functions.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* iconv_t;

// A converter from `from` (a Windows code page "CP<n>", "ASCII", "MacRoman" or
// "UTF-16LE") to `to`, which must be "UTF-8"; (iconv_t)-1 with errno EINVAL for
// any other pair.
iconv_t iconv_open(const char* to, const char* from);

// Converts all *in_left bytes at *in into *out; advances both pointers and
// lessens both counts by what was read and written. (size_t)-1 with errno
// EILSEQ for bytes that are not text of the code page, E2BIG when *out is too
// small; nothing is consumed then.
size_t iconv(iconv_t converter, char** in, size_t* in_left, char** out, size_t* out_left);

int iconv_close(iconv_t converter);

#ifdef __cplusplus
}
#endif
