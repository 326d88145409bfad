#pragma once
// The options dialog: text colour, background colour and font of the drive
// lines, chosen on three samples and applied to the drive panel's lines and
// frame on OK. Its owner keeps one open at a time; every close destroys it.

#include <array>
#include <span>

#include <QDialog>

class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class SettingsStore;

class frmOption final : public QDialog {
  Q_OBJECT

 public:
  // The dialog over the drive panel's line slots (samples from the first) and
  // its frame; OK records the look in `settings`.
  frmOption(std::span<QLabel* const> lines, QFrame& frame, SettingsStore& settings);
  ~frmOption() override;

  // Sample 0 holds the text colour and sample 1 the background colour as their
  // background; sample 2 is drawn in the chosen font and reads its name.
  std::array<QLabel*, 3> lblColName{};
  std::array<QLabel*, 3> lblColor{};
  std::array<QPushButton*, 3> btnColor{};
  QPushButton* const btnOK;
  QPushButton* const btnCancel;

 signals:
  // OK has applied the look to the lines: the panel is to lay them out again.
  void lookApplied();
  // A close was carried out (OK, Cancel, Esc or the close button).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Form_Load();
  void btnColor_Click(int index);
  void btnOK_Click();
  void btnCancel_Click();

  std::span<QLabel* const> lines_;
  QFrame& frame_;
  SettingsStore& settings_;
};
