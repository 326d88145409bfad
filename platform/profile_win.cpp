/*
 * Passes each call on to the Win32 profile function of the same name, which wants NUL-ended
 * strings where the callers hold views. CText makes the copies as temporaries that live until the
 * end of the full expression, so their pointers stay valid through the call. The functions that
 * fill a buffer return 0 for an empty one without asking Windows.
 */
#include "platform/profile.h"

#include <windows.h>

#include <string>

namespace platform {
namespace {

// The arguments as NUL-ended texts; an absent one becomes a null pointer.
class CText final {
 public:
  // An absent text and an empty one both leave text_ empty; only present_ tells them apart.
  explicit CText(std::optional<std::string_view> text) : present_(text.has_value()), text_(text.value_or("")) {}
  const char* Get() const { return present_ ? text_.c_str() : nullptr; }

 private:
  bool present_;
  std::string text_;
};

DWORD Size(std::span<char> buffer) { return static_cast<DWORD>(buffer.size()); }

}  // namespace

std::size_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                     std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileStringA(CText(section).Get(), CText(key).Get(), CText(defaultValue).Get(), buffer.data(),
                                    Size(buffer), CText(fileName).Get());
}

std::int32_t GetPrivateProfileIntA(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view fileName) {
  // Windows returns an unsigned value: a default of -1 comes back as 4294967295, and the cast
  // makes it -1 again.
  return static_cast<std::int32_t>(
      ::GetPrivateProfileIntA(CText(section).Get(), CText(key).Get(), defaultValue, CText(fileName).Get()));
}

bool WritePrivateProfileStringA(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value, std::string_view fileName) {
  // To Windows a null key deletes the whole section, and a null value deletes the key.
  return ::WritePrivateProfileStringA(CText(section).Get(), CText(key).Get(), CText(value).Get(),
                                      CText(fileName).Get()) != 0;
}

std::size_t GetPrivateProfileSectionA(std::string_view section, std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileSectionA(CText(section).Get(), buffer.data(), Size(buffer), CText(fileName).Get());
}

std::size_t GetPrivateProfileSectionNamesA(std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  return ::GetPrivateProfileSectionNamesA(buffer.data(), Size(buffer), CText(fileName).Get());
}

}  // namespace platform
