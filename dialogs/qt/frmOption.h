#pragma once
// The options dialog: text colour, background colour and font of the drive
// lines, chosen on three samples and applied to the main window on OK. One is
// open at a time; Cancel and the close button destroy it.

#include <array>

#include <QDialog>

class QCloseEvent;
class QLabel;
class QPushButton;
class frmMain;

class frmOption final : public QDialog {
  Q_OBJECT

 public:
  // Shows the dialog for `main` non-modally, or brings it up when it is open.
  static frmOption& ShowFor(frmMain& main);
  // The open dialog, or null.
  static frmOption* Loaded();

  ~frmOption() override;

  // Sample 0 holds the text colour and sample 1 the background colour as their
  // background; sample 2 is drawn in the chosen font and reads its name.
  std::array<QLabel*, 3> lblColName{};
  std::array<QLabel*, 3> lblColor{};
  std::array<QPushButton*, 3> btnColor{};
  QPushButton* const btnOK;
  QPushButton* const btnCancel;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  explicit frmOption(frmMain& main);

  void Form_Load();
  void btnColor_Click(int index);
  void btnOK_Click();
  void btnCancel_Click();

  frmMain& main_;
  static frmOption* loaded_;
};
