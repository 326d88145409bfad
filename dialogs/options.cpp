#include "dialogs/options.h"

#include <utility>

#include "panel/main_window.h"

namespace dialogs {

void Options::Form_Load(OptionsView& view) {
  view_ = &view;
  const panel::LineLook first = main_.Look();
  fore_ = first.fore;
  back_ = first.back;
  font_ = {first.font, first.bold, first.italic, first.size};
  view.SetColourSample(0, fore_);
  view.SetColourSample(1, back_);
  view.SetFontSample(font_);
  DriveSetup setup = SetupFromSettings(main_.Drives(), settings_.gSetting());
  rows_ = std::move(setup.rows);
  row_ = 0;
  std::vector<rt::Text> drives;
  for (const DriveRow& row : rows_) drives.push_back(row.drive);
  view.ShowDrives(drives);
  if (!rows_.empty()) view.ShowDriveRow(0, rows_[0].name, rows_[0].quiet);
  view.ShowSwitches(setup.switches);
}

void Options::cboDrive_Click(int index) {
  if (view_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
  row_ = static_cast<std::size_t>(index);
  view_->ShowDriveRow(index, rows_[row_].name, rows_[row_].quiet);
}

void Options::txtName_Change(const rt::Text& name) {
  if (view_ != nullptr && row_ < rows_.size()) rows_[row_].name = name;
}

void Options::chkQuiet_Click(bool on) {
  if (view_ != nullptr && row_ < rows_.size()) rows_[row_].quiet = on;
}

// A cancelled or failed chooser leaves the sample as it was.
void Options::btnColor_Click(int index) {
  if (view_ == nullptr) return;
  if (index == 0 || index == 1) {
    std::uint32_t& sample = index == 0 ? fore_ : back_;
    if (const std::optional<std::uint32_t> chosen = view_->ChooseColour(sample)) {
      sample = *chosen;
      view_->SetColourSample(index, sample);
    }
    return;
  }
  if (const std::optional<FontSample> chosen = view_->ChooseFont(font_)) {
    font_ = *chosen;
    view_->SetFontSample(font_);
  }
}

void Options::btnOK_Click() {
  if (view_ == nullptr) return;
  const panel::LineLook look{font_.name, font_.bold, font_.italic, font_.size, fore_, back_};
  main_.ApplyLook(look);
  // Saved while the dialog stands, so that a failure's message box is over it.
  const settings::typSetting& gSetting = settings_.gSetting();
  const settings::DriveSettings drives = SettingsFromSetup({rows_, view_->EditedSwitches()}, gSetting);
  if (drives != CurrentDriveSettings(gSetting)) settings_.SaveDrives(drives);
  // The dialog may be gone once closed: nothing of it is used after this.
  OptionsView& view = *view_;
  view_ = nullptr;
  view.Close();
  main_.S_SetItem();
  // Recorded as the first line carries it, which may differ from what was asked.
  const panel::LineLook carried = main_.Look();
  settings_.RecordLook({carried.font, carried.bold, carried.italic, carried.size, carried.fore, carried.back});
}

void Options::btnCancel_Click() {
  if (view_ == nullptr) return;
  OptionsView& view = *view_;
  view_ = nullptr;
  view.Close();
}

}  // namespace dialogs
