// The close save under arbitrary settings files: when it returns true every
// one of its keys reads back as saved and every other key of the file as
// before; when it returns false the file is as it was.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ini/cIniFile.h"
#include "settings/settings.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

std::string FilePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("spacewarden-fuzz-store-" + std::to_string(::getpid()) + ".ini"))
          .string();
  return path;
}

// Reads the raw bytes, so the check after a refused save also notices a changed line end or blank.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Keys in the saved section that the save must leave alone; they are read before and after it.
constexpr const char16_t* kOtherKeys[] = {u"Front", u"Drive", u"Name", u"NameCheck", u"Other"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size, 3);
  { std::ofstream(FilePath(), std::ios::binary) << input.file; }
  ini::cIniFile ini;
  ini.FileName(rt::FromUtf8(FilePath()));
  ini.Section(u"Spacewarden");
  rt::Text others[std::size(kOtherKeys)];
  // The control character as default stands for "no value", so a key that was absent before must
  // still read as absent after the save.
  for (std::size_t i = 0; i < std::size(kOtherKeys); ++i) others[i] = ini.GetString(kOtherKeys[i], u"\x01");

  settings::typSetting setting;
  setting.Font = rt::FromUtf8(input.texts[0]);
  setting.Fore = rt::FromUtf8(input.texts[1]);
  setting.Back = rt::FromUtf8(input.texts[2]);
  // The size follows the first text's length so that it varies with the input. The cast narrows it
  // to 16 bits (40000 becomes -25536), and the check below compares with the narrowed number.
  setting.Size = static_cast<std::int16_t>(input.texts[0].size());
  setting.Bold = -1;
  const std::string before = Read(FilePath());
  // Both places are exact in binary floating point, so the texts expected below, 1500.5 and -30,
  // involve no rounding.
  if (!settings::SaveWindowSettings(ini, setting, SettingsAsRead{}, settings::WindowPlace{1500.5f, -30},
                                    std::chrono::milliseconds(100))) {
    if (Read(FilePath()) != before) std::abort();
    return 0;
  }
  const auto readBack = [](const std::string& text) { return rt::FromUtf8(fuzz::ReadBack(text)); };
  // An empty value reads as the default.
  const auto expect = [&](const char16_t* key, const rt::Text& value) {
    // A text of blanks alone, or just a pair of quotes, is also empty once read back, so the
    // default is expected for it too.
    if (ini.GetString(key, u"\x01") != (value.empty() ? u"\x01" : value)) std::abort();
  };
  expect(u"Top", u"1500.5");
  expect(u"Left", u"-30");
  expect(u"Font", readBack(input.texts[0]));
  expect(u"Fore", readBack(input.texts[1]));
  expect(u"Back", readBack(input.texts[2]));
  expect(u"Size", rt::FromUtf8(std::to_string(setting.Size)));
  expect(u"Bold", u"-1");
  // Nothing above sets a value for this key, yet it must read 0: the save writes it along with the
  // others.
  expect(u"Itar", u"0");
  for (std::size_t i = 0; i < std::size(kOtherKeys); ++i) {
    if (ini.GetString(kOtherKeys[i], u"\x01") != others[i]) std::abort();
  }
  return 0;
}
