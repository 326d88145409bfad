#include "settings/settings.h"

#include <algorithm>

#include "ini/cIniFile.h"
#include "runtime/error.h"
#include "runtime/number.h"

const std::array<SettingKey, 12> kSettingKeys{{
    {u"Top", &typSetting::Top},
    {u"Left", &typSetting::Left},
    {u"Front", &typSetting::Front},
    {u"NameCheck", &typSetting::NameCheck},
    {u"Drive", &typSetting::Drive},
    {u"Name", &typSetting::Name},
    {u"Font", &typSetting::Font},
    {u"Fore", &typSetting::Fore},
    {u"Back", &typSetting::Back},
    {u"Itar", &typSetting::Itar},
    {u"Bold", &typSetting::Bold},
    {u"Size", &typSetting::Size},
}};

namespace {

const SettingKey& FindKey(std::u16string_view name) {
  const auto found = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                                  [name](const SettingKey& key) { return key.name == name; });
  if (found == kSettingKeys.end()) rt::Raise(rt::ErrorKind::InvalidCall);
  return *found;
}

struct FieldReader {
  cIniFile& ini;
  typSetting& setting;
  rt::Text key;

  void operator()(rt::Text typSetting::*field) const { setting.*field = rt::Trim(ini.GetString(key, u"")); }
  void operator()(std::uint8_t typSetting::*field) const { setting.*field = rt::ToByte(ini.GetInteger(key, 0)); }
  void operator()(std::int16_t typSetting::*field) const { setting.*field = rt::ToInteger(ini.GetInteger(key, 0)); }
};

struct FieldText {
  const typSetting& setting;

  rt::Text operator()(rt::Text typSetting::*field) const { return setting.*field; }
  rt::Text operator()(std::uint8_t typSetting::*field) const { return rt::NumberText(std::int64_t{setting.*field}); }
  rt::Text operator()(std::int16_t typSetting::*field) const { return rt::NumberText(std::int64_t{setting.*field}); }
};

}  // namespace

void LoadSettings(cIniFile& ini, typSetting& setting) {
  for (const SettingKey& key : kSettingKeys) {
    std::visit(FieldReader{ini, setting, rt::Text(key.name)}, key.field);
  }
}

bool SaveSetting(cIniFile& ini, const typSetting& setting, std::u16string_view key) {
  return ini.SetString(rt::Text(key), std::visit(FieldText{setting}, FindKey(key).field));
}

bool SaveWindowSettings(cIniFile& ini, const typSetting& setting, std::optional<WindowPlace> place) {
  bool saved = true;
  if (place) {
    saved = ini.SetString(u"Top", rt::NumberTextSingle(place->top));
    saved = ini.SetString(u"Left", rt::NumberTextSingle(place->left)) && saved;
  }
  for (std::u16string_view key : {u"Font", u"Fore", u"Back", u"Itar", u"Bold", u"Size"}) {
    saved = SaveSetting(ini, setting, key) && saved;
  }
  return saved;
}
