#include "dialogs/drive_setup.h"

#include <algorithm>

#include "panel/setting_list.h"

namespace dialogs {
namespace {

// The index of `item` in `items`, or the size when it is not there.
std::size_t Find(const std::vector<rt::Text>& items, const rt::Text& item) {
  return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
}

bool Holds(const std::vector<rt::Text>& items, const rt::Text& item) { return Find(items, item) < items.size(); }

rt::Text WithoutCommas(rt::Text name) {
  std::erase(name, u',');
  return name;
}

std::int16_t Bounded(int value, int most) { return static_cast<std::int16_t>(std::clamp(value, 0, most)); }

}  // namespace

DriveSetup SetupFromSettings(const std::vector<drives::Drive>& drives, const settings::typSetting& setting) {
  const std::vector<rt::Text> listed = panel::SplitList(setting.Drive);
  const std::vector<rt::Text> names = panel::SplitList(setting.Name);
  const std::vector<rt::Text> quiet = panel::SplitList(setting.Quiet);
  DriveSetup setup{
      {},
      {setting.NameCheck == 1, setting.LowPercent, setting.CriticalPercent, setting.CriticalGB, setting.Notify == 1}};
  for (const drives::Drive& drive : drives) {
    const std::size_t at = Find(listed, drive.letter);
    setup.rows.push_back({drive.letter, at < names.size() ? names[at] : rt::Text(), Holds(quiet, drive.letter)});
  }
  return setup;
}

settings::DriveSettings SettingsFromSetup(const DriveSetup& setup, const settings::typSetting& setting) {
  std::vector<rt::Text> listed = panel::SplitList(setting.Drive);
  std::vector<rt::Text> names = panel::SplitList(setting.Name);
  const std::size_t namesGiven = names.size();
  names.resize(std::max(namesGiven, listed.size()));
  // A quiet item keeps its place while its drive stays quiet; a drive newly
  // made quiet is added at the end.
  std::vector<rt::Text> quiet;
  for (const rt::Text& item : panel::SplitList(setting.Quiet)) {
    const auto row =
        std::find_if(setup.rows.begin(), setup.rows.end(), [&](const DriveRow& shown) { return shown.drive == item; });
    if (row == setup.rows.end() || row->quiet) quiet.push_back(item);
  }
  for (const DriveRow& row : setup.rows) {
    const rt::Text name = WithoutCommas(row.name);
    const std::size_t at = Find(listed, row.drive);
    if (at < listed.size()) {
      names[at] = name;
    } else if (!name.empty()) {
      // Names beyond the list pair with no drive; the new item's name goes at its place.
      names.resize(listed.size());
      listed.push_back(row.drive);
      names.push_back(name);
    }
    if (row.quiet && !Holds(quiet, row.drive)) quiet.push_back(row.drive);
  }
  // Items without a name at the end need no "," of their own, as before.
  while (names.size() > namesGiven && names.back().empty()) names.pop_back();
  const DriveSwitches& switches = setup.switches;
  return {panel::JoinList(listed),
          panel::JoinList(names),
          switches.names,
          Bounded(switches.lowPercent, kMostPercent),
          Bounded(switches.criticalPercent, kMostPercent),
          Bounded(switches.criticalGB, kMostGB),
          switches.notify,
          panel::JoinList(quiet)};
}

settings::DriveSettings CurrentDriveSettings(const settings::typSetting& setting) {
  return {setting.Drive,           setting.Name,       setting.NameCheck == 1, setting.LowPercent,
          setting.CriticalPercent, setting.CriticalGB, setting.Notify == 1,    setting.Quiet};
}

}  // namespace dialogs
