#pragma once
// The options dialog's sequences (frmOption): its load step, the colour and
// font buttons, OK and Cancel, for every front end over OptionsView. The three
// samples are kept here; the drives' setup (names, do-not-warn, the names
// switch, thresholds, notifications) is edited in the view and read back on OK.

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/drive_setup.h"
#include "runtime/text.h"
#include "settings/settings_store.h"

namespace panel {
class MainWindow;
}

namespace dialogs {

// A font as the font sample holds it; `size` in points.
struct FontSample final {
  rt::Text name;
  bool bold = false;
  bool italic = false;
  double size = 0;
  friend bool operator==(const FontSample&, const FontSample&) = default;
};

// What a front end's frmOption does for the sequences.
class OptionsView {
 public:
  virtual ~OptionsView() = default;
  // lblColor(0) (text colour) or lblColor(1) (background): its background colour.
  virtual void SetColourSample(int index, std::uint32_t bgr) = 0;
  // lblColor(2): drawn in `font`, its caption the font's name.
  virtual void SetFontSample(const FontSample& font) = 0;
  // The platform's modal colour and font choosers, starting from `initial`;
  // empty when the user cancelled or the chooser failed.
  virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) = 0;
  virtual std::optional<FontSample> ChooseFont(const FontSample& initial) = 0;
  // cboDrive: the drives, as the panel lists them.
  virtual void ShowDrives(const std::vector<rt::Text>& drives) = 0;
  // cboDrive selects drive `index`; txtName shows its name, chkQuiet its
  // "do not warn" mark.
  virtual void ShowDriveRow(int index, const rt::Text& name, bool quiet) = 0;
  // The names switch, the thresholds and notifications.
  virtual void ShowSwitches(const DriveSwitches& switches) = 0;
  // What the user left in them.
  virtual DriveSwitches EditedSwitches() const = 0;
  // Shows the dialog non-modally, or brings it up when it is shown.
  virtual void Show() = 0;
  // Closes and destroys the dialog; the front end then tells the program
  // (app::Program::OptionsUnloaded), and so it must when the user closes it
  // with its title-bar button or Esc (btnCancel_Click does the same).
  virtual void Close() = 0;
};

class Options final {
 public:
  // The dialog over the main window's lines; OK records the look in `settings`.
  Options(panel::MainWindow& main, settings::SettingsStore& settings) : main_(main), settings_(settings) {}

  // The load step: the samples from the look of the first line, the drives'
  // setup from the panel's last refresh and the settings. The dialog stays
  // bound to `view` from now on.
  void Form_Load(OptionsView& view);
  // 0 and 1: colour chooser for that sample; any other: font chooser.
  void btnColor_Click(int index);
  // Every line and the frame take the samples; a changed drives' setup is
  // saved at once (a failed save is shown in a message box and holds all the
  // same); the dialog closes, the panel is laid out again (with the names as
  // now set) and the look is recorded (the file gets it at close).
  void btnOK_Click();
  void btnCancel_Click();
  // The user chose drive `index` in cboDrive, edited txtName, or clicked chkQuiet:
  // the name and the mark belong to the chosen drive.
  void cboDrive_Click(int index);
  void txtName_Change(const rt::Text& name);
  void chkQuiet_Click(bool on);

  std::uint32_t Fore() const { return fore_; }
  std::uint32_t Back() const { return back_; }
  const FontSample& Font() const { return font_; }
  const std::vector<DriveRow>& Rows() const { return rows_; }

 private:
  panel::MainWindow& main_;
  settings::SettingsStore& settings_;
  OptionsView* view_ = nullptr;
  std::uint32_t fore_ = 0;
  std::uint32_t back_ = 0;
  FontSample font_;
  std::vector<DriveRow> rows_;
  std::size_t row_ = 0;  // the drive chosen in cboDrive
};

}  // namespace dialogs
