#pragma once
// The hidden window that carries the context menu, shown on request as the
// About box. MenuWindow owns it: it is created hidden when first needed and
// destroyed when its title-bar close button closes it.

#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QEvent;
class QLabel;
class QPushButton;
class ContextMenu;

class frmVer final : public QWidget {
  Q_OBJECT

 public:
  // Creates the window hidden and runs its load step; the About box is stacked
  // over `owner`, the window the menu belongs to, when one is given.
  explicit frmVer(QWidget* owner = nullptr);
  ~frmVer() override;

  // Shows the About box, or brings it up when it is shown already.
  void ShowAbout();

  // The context menu this window carries.
  ContextMenu* const Menu;

  // The About box.
  QLabel* const Image1;
  QLabel* const lblTitle;
  QLabel* const lblCopy;
  QLabel* const lblAdo;
  QPushButton* const btnEnd;

 signals:
  // A close was carried out: the title-bar button, or the end of the program.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void btnEnd_Click();
  void lblAdo_Click();

  const QPointer<QWidget> owner_;
};
