#include "platform/codepage.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "runtime/utf8.h"

namespace platform {
namespace {

constexpr const char* kNativeUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr const char* kUtf8 = "UTF-8";

// Owns one iconv conversion descriptor for the duration of one conversion.
class Converter final {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
};

// The code page of the user's locale, read once. The C/POSIX locale names plain
// ASCII, which cannot carry the program's Japanese texts; it counts as UTF-8.
// The locale is read into a locale object of its own, so the process-wide
// locale is not changed behind the back of the rest of the program.
const std::string& LocaleCodePage() {
  static const std::string name = [] {
    std::string codeset = kUtf8;
    if (const locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
      if (const char* found = nl_langinfo_l(CODESET, user); found != nullptr && *found != '\0') codeset = found;
      freelocale(user);
    }
    if (codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII") codeset = kUtf8;
    return codeset;
  }();
  return name;
}

std::string& FixedCodePage() {
  static std::string name;
  return name;
}

// The iconv name to convert with: the code page in effect, or UTF-8 when iconv
// does not know that name, so an odd locale or name loses no text.
std::string UsableCodePage() {
  std::string name = AnsiCodePage();
  const Converter probe(kUtf8, name.c_str());
  return probe.Valid() ? name : std::string(kUtf8);
}

// Runs the whole input through the converter. Where a piece of input does not
// convert, `replace` appends the replacement to the output and says how many
// input bytes it stands for; conversion goes on after them.
template <class Replace>
std::string Convert(const Converter& converter, std::string_view input, Replace replace) {
  std::string output;
  char chunk[4096];
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  bool flushed = false;
  while (!flushed) {
    char* out = chunk;
    std::size_t outLeft = sizeof chunk;
    // With the input used up, one more call writes the code page's closing shift state.
    const bool flushing = inLeft == 0;
    const std::size_t result = flushing ? iconv(converter.Get(), nullptr, nullptr, &out, &outLeft)
                                        : iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
    output.append(chunk, static_cast<std::size_t>(out - chunk));
    if (result != static_cast<std::size_t>(-1)) {
      flushed = flushing;
      continue;
    }
    if (errno == E2BIG) continue;
    // EILSEQ (input that does not convert) or EINVAL (an incomplete sequence at the end).
    const std::size_t skip = std::min(replace(output, std::string_view(in, inLeft)), inLeft);
    in += skip;
    inLeft -= skip;
    if (flushing) flushed = true;
  }
  return output;
}

bool IsUtf8(const std::string& name) { return name == kUtf8; }

// A byte of a path that does not decode is carried in the text as the lone low
// surrogate U+DC00 + byte. Decoding never yields a lone surrogate otherwise, so
// the stand-in cannot be mistaken for a character and ToAnsi gives the byte back.
char16_t StandIn(unsigned char byte) { return static_cast<char16_t>(0xDC00 + byte); }
bool IsStandIn(char32_t value) { return value >= 0xDC00 && value <= 0xDCFF; }

void AppendStandIns(rt::Text& text, std::string_view bytes) {
  for (const char byte : bytes) text.push_back(StandIn(static_cast<unsigned char>(byte)));
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    const rt::Utf16Char c = rt::DecodeUtf16(text);
    if (IsStandIn(c.value)) {
      bytes.push_back(static_cast<char>(c.value - 0xDC00));
    } else if (rt::IsSurrogate(c.value)) {
      bytes.push_back('?');
    } else {
      rt::AppendUtf8(bytes, c.value);
    }
    text.remove_prefix(c.length);
  }
  return bytes;
}

rt::Text FromUtf8Path(std::string_view bytes) {
  rt::Text text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const rt::Utf8Char c = rt::DecodeUtf8(bytes);
    if (c.wellFormed) {
      rt::AppendUtf16(text, c.value);
    } else {
      AppendStandIns(text, bytes.substr(0, c.length));
    }
    bytes.remove_prefix(c.length);
  }
  return text;
}

std::string ToAnsiWith(const Converter& converter, std::u16string_view text) {
  const std::string_view units(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return Convert(converter, units, [](std::string& out, std::string_view rest) -> std::size_t {
    char16_t first = 0;
    std::memcpy(&first, rest.data(), sizeof first);
    if (IsStandIn(first)) {
      out.push_back(static_cast<char>(first - 0xDC00));
      return sizeof(char16_t);
    }
    out.push_back('?');
    // A surrogate pair is one character: it becomes one "?".
    if (rest.size() >= 2 * sizeof(char16_t)) {
      char16_t second = 0;
      std::memcpy(&second, rest.data() + sizeof first, sizeof second);
      if (first >= 0xD800 && first < 0xDC00 && second >= 0xDC00 && second < 0xE000) return 2 * sizeof(char16_t);
    }
    return sizeof(char16_t);
  });
}

// Decodes with `replace` appending what stands for each byte that does not decode.
template <class Replace>
rt::Text FromAnsiWith(const Converter& converter, std::string_view bytes, Replace replace) {
  const std::string units = Convert(converter, bytes, [&replace](std::string& out, std::string_view rest) {
    rt::Text standIn;
    replace(standIn, rest.substr(0, 1));
    out.append(reinterpret_cast<const char*>(standIn.data()), standIn.size() * sizeof(char16_t));
    return std::size_t{1};
  });
  rt::Text text(units.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), units.data(), text.size() * sizeof(char16_t));
  return text;
}

}  // namespace

std::string ToAnsi(std::u16string_view text) {
  const std::string codePage = UsableCodePage();
  if (IsUtf8(codePage)) return ToUtf8(text);
  const Converter converter(codePage.c_str(), kNativeUtf16);
  return ToAnsiWith(converter, text);
}

rt::Text FromAnsi(std::string_view bytes) {
  const std::string codePage = UsableCodePage();
  if (IsUtf8(codePage)) return rt::FromUtf8(bytes);
  const Converter converter(kNativeUtf16, codePage.c_str());
  return FromAnsiWith(converter, bytes, [](rt::Text& out, std::string_view) { out.push_back(u'\uFFFD'); });
}

rt::Text FromAnsiPath(std::string_view bytes) {
  const std::string codePage = UsableCodePage();
  if (IsUtf8(codePage)) return FromUtf8Path(bytes);
  const Converter converter(kNativeUtf16, codePage.c_str());
  rt::Text text = FromAnsiWith(converter, bytes, AppendStandIns);
  // A code page may give two byte forms the same character; a name in the form
  // that does not come back is carried byte by byte beyond ASCII.
  if (ToAnsi(text) == bytes) return text;
  text.clear();
  for (const char byte : bytes) {
    text.push_back(static_cast<unsigned char>(byte) < 0x80 ? static_cast<char16_t>(byte)
                                                           : StandIn(static_cast<unsigned char>(byte)));
  }
  return text;
}

void SetAnsiCodePage(std::string_view name) { FixedCodePage() = std::string(name); }

std::string AnsiCodePage() {
  const std::string& fixed = FixedCodePage();
  return fixed.empty() ? LocaleCodePage() : fixed;
}

}  // namespace platform
