#include "platform/codepage.h"

#include <windows.h>

#include <charconv>
#include <string>

namespace platform {
namespace {

std::string& FixedCodePage() {
  static std::string name;
  return name;
}

// The code page number of a fixed name ("CP932", "UTF-8"); CP_ACP for none or
// a name that is not of that form.
UINT CodePageNumber() {
  const std::string& name = FixedCodePage();
  if (name == "UTF-8") return CP_UTF8;
  if (name.size() > 2 && name.compare(0, 2, "CP") == 0) {
    UINT number = 0;
    const auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size()) return number;
  }
  return CP_ACP;
}

}  // namespace

std::string ToAnsi(std::u16string_view text) {
  if (text.empty()) return {};
  const UINT codePage = CodePageNumber();
  // Without best-fit mapping a character the code page lacks becomes "?" rather
  // than a look-alike; UTF-8 takes no flags.
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const auto* units = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int needed = WideCharToMultiByte(codePage, flags, units, length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string bytes(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(codePage, flags, units, length, bytes.data(), needed, nullptr, nullptr);
  return bytes;
}

rt::Text FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  const UINT codePage = CodePageNumber();
  const int length = static_cast<int>(bytes.size());
  const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  rt::Text text(static_cast<std::size_t>(needed), u'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text.data()), needed);
  return text;
}

void SetAnsiCodePage(std::string_view name) { FixedCodePage() = std::string(name); }

std::string AnsiCodePage() {
  const std::string& fixed = FixedCodePage();
  return fixed.empty() ? "CP" + std::to_string(GetACP()) : fixed;
}

}  // namespace platform
