#include "settings/settings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ini/cIniFile.h"
#include "runtime/error.h"
#include "runtime/number.h"

namespace settings {

const std::array<SettingKey, 17> kSettingKeys{{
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
    {u"LowPercent", &typSetting::LowPercent, 10},
    {u"CriticalPercent", &typSetting::CriticalPercent, 5},
    {u"CriticalGB", &typSetting::CriticalGB, 2},
    {u"Notify", &typSetting::Notify, 1},
    {u"Quiet", &typSetting::Quiet},
}};

namespace {

const SettingKey& FindKey(std::u16string_view name) {
  const auto found = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                                  [name](const SettingKey& key) { return key.name == name; });
  if (found == kSettingKeys.end()) rt::Raise(rt::ErrorKind::InvalidCall);
  return *found;
}

struct FieldReader {
  ini::cIniFile& ini;
  typSetting& setting;
  rt::Text key;
  std::int16_t absent;

  void operator()(rt::Text typSetting::*field) const { setting.*field = rt::Trim(ini.GetString(key, u"")); }
  void operator()(std::uint8_t typSetting::*field) const { setting.*field = rt::ToByte(ini.GetInteger(key, absent)); }
  void operator()(std::int16_t typSetting::*field) const {
    setting.*field = rt::ToInteger(ini.GetInteger(key, absent));
  }
};

struct FieldText {
  const typSetting& setting;

  rt::Text operator()(rt::Text typSetting::*field) const { return setting.*field; }
  rt::Text operator()(std::uint8_t typSetting::*field) const { return rt::NumberText(std::int64_t{setting.*field}); }
  rt::Text operator()(std::int16_t typSetting::*field) const { return rt::NumberText(std::int64_t{setting.*field}); }
};

rt::Text FieldValue(const typSetting& setting, std::u16string_view key) {
  return std::visit(FieldText{setting}, FindKey(key).field);
}

}  // namespace

void LoadSettings(ini::cIniFile& ini, typSetting& setting) {
  for (const SettingKey& key : kSettingKeys) {
    std::visit(FieldReader{ini, setting, rt::Text(key.name), key.absent}, key.field);
  }
}

bool SaveSetting(ini::cIniFile& ini, const typSetting& setting, std::u16string_view key) {
  return ini.SetString(rt::Text(key), FieldValue(setting, key));
}

bool SaveWindowSettings(ini::cIniFile& ini, const typSetting& setting, std::optional<WindowPlace> place,
                        std::chrono::milliseconds lockWait) {
  std::vector<std::pair<rt::Text, rt::Text>> entries;
  if (place) {
    entries.emplace_back(u"Top", rt::NumberTextSingle(place->top));
    entries.emplace_back(u"Left", rt::NumberTextSingle(place->left));
  }
  for (std::u16string_view key : {u"Font", u"Fore", u"Back", u"Itar", u"Bold", u"Size"}) {
    entries.emplace_back(rt::Text(key), FieldValue(setting, key));
  }
  return ini.SetStrings(entries, lockWait);
}

bool SaveDriveSettings(ini::cIniFile& ini, const typSetting& setting, std::chrono::milliseconds lockWait) {
  std::vector<std::pair<rt::Text, rt::Text>> entries;
  for (std::u16string_view key : {u"Drive", u"Name", u"NameCheck", u"LowPercent", u"CriticalPercent", u"CriticalGB",
                                  u"Notify", u"Quiet"}) {
    entries.emplace_back(rt::Text(key), FieldValue(setting, key));
  }
  return ini.SetStrings(entries, lockWait);
}

}  // namespace settings
