#pragma once
// The options dialog: text colour, background colour and font of the drive
// lines on three samples, and the drives' names, warnings and notifications;
// the view of the options core (dialogs/options.h), which keeps them and applies
// them on OK. A fixed size without minimise or maximise; Esc is Cancel, Return
// is OK. Its owner keeps one open at a time; every close destroys it.

#include <array>

#include <QDialog>

#include "dialogs/options.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dialogs::qt {

class frmOption final : public QDialog, public dialogs::OptionsView {
  Q_OBJECT

 public:
  // The dialog forwards to `core`; it is stacked over `panel`, the window whose
  // lines it styles.
  frmOption(dialogs::Options& core, QWidget& panel);
  ~frmOption() override;

  // Sample 0 holds the text colour and sample 1 the background colour as their
  // background; sample 2 is drawn in the chosen font and reads its name.
  std::array<QLabel*, 3> lblColName{};
  std::array<QLabel*, 3> lblColor{};
  std::array<QPushButton*, 3> btnColor{};
  QPushButton* const btnOK;
  QPushButton* const btnCancel;
  // The drives' part: the drive list, the chosen drive's name and mark, the
  // names switch, the thresholds (low %, critical %, critical GB), notifications.
  QComboBox* const cboDrive;
  QLineEdit* const txtName;
  QCheckBox* const chkQuiet;
  QCheckBox* const chkNames;
  std::array<QSpinBox*, 3> txtThreshold{};
  QCheckBox* const chkNotify;

  // The core's view.
  void SetColourSample(int index, std::uint32_t bgr) override;
  void SetFontSample(const dialogs::FontSample& font) override;
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
  std::optional<dialogs::FontSample> ChooseFont(const dialogs::FontSample& initial) override;
  void ShowDrives(const std::vector<rt::Text>& drives) override;
  void ShowDriveRow(int index, const rt::Text& name, bool quiet) override;
  void ShowSwitches(const dialogs::DriveSwitches& switches) override;
  dialogs::DriveSwitches EditedSwitches() const override;
  void Show() override;
  void Close() override;

 signals:
  // A close was carried out (OK, Cancel, Esc or the close button).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // The captions keep one left edge clear of the samples (dialogs/caption_column.h),
  // and the rest of the left column with them.
  void AlignLeftColumn();

  dialogs::Options& core_;
};

}  // namespace dialogs::qt
