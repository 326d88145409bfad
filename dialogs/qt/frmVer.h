#pragma once
// The hidden window that owns the context menu of the widget, shown on request
// as the About box. There is one at a time: Instance() creates it hidden when
// none is loaded, at first use and again after its title-bar close button
// destroyed it (the new one starts with both check marks clear).

#include <cstdint>

#include <QWidget>

class QAction;
class QCloseEvent;
class QEvent;
class QLabel;
class QMenu;
class QPushButton;

class frmVer final : public QWidget {
  Q_OBJECT

 public:
  // The loaded window; creates it hidden, running its load step, when none is.
  static frmVer& Instance();
  // Whether a window is loaded, without loading one.
  static bool IsLoaded();
  // Start-up's mark of the drive-names entry: set when `nameCheck` is 1, which
  // loads the window; any other value leaves the window unloaded.
  static void MarkDriveNamesAtStart(std::uint8_t nameCheck);

  ~frmVer() override;

  // Opens Menu at the pointer for `owner` and returns once the menu is dismissed.
  void PopupMenu(QWidget& owner);
  // Shows the About box, or brings it up when it is shown already.
  void ShowAbout();

  // The context menu: its entries in display order. menName is never visible;
  // menName and menFront carry check marks that are the live state of drive
  // names and always-on-top.
  QMenu* const Menu;
  QAction* const menName;
  QAction* const menFront;
  QAction* const btnKugiri1;
  QAction* const menVer;
  QAction* const menOption;
  QAction* const menEnd;

  // The About box.
  QLabel* const Image1;
  QLabel* const lblTitle;
  QLabel* const lblCopy;
  QLabel* const lblAdo;
  QPushButton* const btnEnd;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  frmVer();

  void Form_Load();
  void btnEnd_Click();
  void lblAdo_Click();
  void menName_Click();
  void menFront_Click();
  void menVer_Click();
  void menOption_Click();
  void menEnd_Click();

  static frmVer* loaded_;
};
