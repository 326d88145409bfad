/*
 * Moves values between the settings record and a bound INI object through one table that pairs
 * each key name with a member pointer. Loading walks the table and lets the field's type pick the
 * conversion; the saves look keys up in the same table and turn fields back into text. The window
 * save also compares against the record as it was read and leaves unchanged keys out, while the
 * drive save writes its whole set. The INI object needs its file and section set before any of
 * this runs.
 */
#include "settings/settings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ini/cIniFile.h"
#include "runtime/error.h"
#include "runtime/number.h"

namespace settings {

// The third value is what a missing number key reads as. Loading assigns every field, so this
// value replaces the record's own initialiser and the two have to agree: LowPercent is 10 in both.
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

// Matches the exact spelling, case included, unlike SameKeyName; a name outside the table raises
// InvalidCall before anything is written.
const SettingKey& FindKey(std::u16string_view name) {
  const auto found = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                                  [name](const SettingKey& key) { return key.name == name; });
  if (found == kSettingKeys.end()) rt::Raise(rt::ErrorKind::InvalidCall);
  return *found;
}

// std::visit picks the overload by field type, and with it the range: 300 fits LowPercent but
// overflows Notify, which is a byte.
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

// Fields are assigned one by one, so an overflow leaves the record partly filled: if Size raises,
// the eleven keys before it have already been taken.
void LoadSettings(ini::cIniFile& ini, typSetting& setting) {
  for (const SettingKey& key : kSettingKeys) {
    std::visit(FieldReader{ini, setting, rt::Text(key.name), key.absent}, key.field);
  }
}

bool SaveSetting(ini::cIniFile& ini, const typSetting& setting, std::u16string_view key) {
  return ini.SetString(rt::Text(key), FieldValue(setting, key));
}

namespace {

// Key names as the profile functions compare them: ASCII letters in either case.
bool SameKeyName(std::u16string_view a, std::u16string_view b) {
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  // Passing both ends makes names of different length unequal instead of reading past the shorter
  // one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

std::vector<std::u16string_view> KeysInFile(ini::cIniFile& ini) {
  // From the section's listing: a key with an empty value reads as missing
  // through Windows' GetPrivateProfileString, but is listed.
  std::vector<rt::Text> lines;
  ini.EnumSectionString(lines);
  std::vector<std::u16string_view> present;
  // Walking the table rather than the lines gives each key at most once, and returns views of the
  // table's names, which outlive `lines`.
  for (const SettingKey& key : kSettingKeys) {
    const bool listed = std::any_of(lines.begin(), lines.end(), [&](const rt::Text& line) {
      const std::size_t equals = line.find(u'=');
      return equals != rt::Text::npos && SameKeyName(rt::Trim(std::u16string_view(line).substr(0, equals)), key.name);
    });
    if (listed) present.push_back(key.name);
  }
  return present;
}

namespace {

bool Holds(const std::vector<std::u16string_view>& keys, std::u16string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Whether a stored edge reads as `value` (however it is spelled: "0750", "+750").
bool SameEdge(const rt::Text& stored, float value) {
  try {
    // Narrowed to float before comparing, since the live edge is a float: 0.1 held as a double
    // would not equal 0.1f.
    return rt::ToSingle(rt::ParseNumber(stored)) == value;
  } catch (const rt::Error&) {
    // Text that raises while being converted counts as a different edge, so the live position
    // replaces it.
    return false;
  }
}

}  // namespace

bool SaveWindowSettings(ini::cIniFile& ini, const typSetting& setting, const SettingsAsRead& asRead,
                        std::optional<WindowPlace> place, std::chrono::milliseconds lockWait) {
  // A key is left as it stands when its value is what the load read and the
  // file still holds it; one the file has lost since is written again.
  const std::vector<std::u16string_view> presentNow = KeysInFile(ini);
  // All three conditions are needed. A Size key missing at load reads as 0 and is written as "0"
  // at close even if nobody changed it.
  const auto leftAsItStands = [&](std::u16string_view key, bool asWasRead) {
    return asWasRead && Holds(asRead.present, key) && Holds(presentNow, key);
  };
  std::vector<std::pair<rt::Text, rt::Text>> entries;
  if (place) {
    if (!leftAsItStands(u"Top", SameEdge(asRead.setting.Top, place->top))) {
      entries.emplace_back(u"Top", rt::NumberTextSingle(place->top));
    }
    if (!leftAsItStands(u"Left", SameEdge(asRead.setting.Left, place->left))) {
      entries.emplace_back(u"Left", rt::NumberTextSingle(place->left));
    }
  }
  // Compares values, not a history of edits: a font size changed from 12 to 14 and back to 12 adds
  // no entry.
  for (std::u16string_view key : {u"Font", u"Fore", u"Back", u"Itar", u"Bold", u"Size"}) {
    const rt::Text value = FieldValue(setting, key);
    if (!leftAsItStands(key, value == FieldValue(asRead.setting, key))) entries.emplace_back(rt::Text(key), value);
  }
  // Nothing to write is no rewrite: Windows' section write would respell every line of the section.
  return entries.empty() || ini.SetStrings(entries, lockWait);
}

bool SaveDriveSettings(ini::cIniFile& ini, const typSetting& setting, std::chrono::milliseconds lockWait) {
  std::vector<std::pair<rt::Text, rt::Text>> entries;
  // No comparison with the values read: unchanged keys are written too, in the form FieldValue
  // gives them.
  for (std::u16string_view key :
       {u"Drive", u"Name", u"NameCheck", u"LowPercent", u"CriticalPercent", u"CriticalGB", u"Notify", u"Quiet"}) {
    entries.emplace_back(rt::Text(key), FieldValue(setting, key));
  }
  return ini.SetStrings(entries, lockWait);
}

}  // namespace settings
