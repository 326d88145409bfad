#include "dialogs/options.h"

#include "panel/main_window.h"

namespace dialogs {

void Options::Form_Load(OptionsView& view) {
  view_ = &view;
  const LineLook first = main_.Look();
  fore_ = first.fore;
  back_ = first.back;
  font_ = {first.font, first.bold, first.italic, first.size};
  view.SetColourSample(0, fore_);
  view.SetColourSample(1, back_);
  view.SetFontSample(font_);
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
  const LineLook look{font_.name, font_.bold, font_.italic, font_.size, fore_, back_};
  main_.ApplyLook(look);
  // The dialog may be gone once closed: nothing of it is used after this.
  OptionsView& view = *view_;
  view_ = nullptr;
  view.Close();
  main_.S_SetItem();
  // Recorded as the first line carries it, which may differ from what was asked.
  settings_.RecordLook(main_.Look());
}

void Options::btnCancel_Click() {
  if (view_ == nullptr) return;
  OptionsView& view = *view_;
  view_ = nullptr;
  view.Close();
}

}  // namespace dialogs
