#pragma once
// The hidden window that carries the context menu, shown on request as the
// About box: the view of the menu's and the About box's cores. Its owner makes
// it when the program asks and destroys it when it closes.

#include <QPointer>
#include <QWidget>

#include "dialogs/menu.h"

class QCloseEvent;
class QKeyEvent;
class QEvent;
class QLabel;
class QPushButton;

namespace dialogs::qt {
class ContextMenu;

class frmVer final : public QWidget, public dialogs::MenuWindowView {
  Q_OBJECT

 public:
  // Creates the window hidden; its menu forwards to `menu`, its link and OK to
  // `about`. The About box and the menu are stacked over `owner`, the window
  // the menu belongs to, when one is given.
  frmVer(dialogs::Menu& menu, dialogs::About& about, QWidget* owner = nullptr);
  ~frmVer() override;

  // The context menu this window carries.
  ContextMenu* const Menu;

  // The About box.
  QLabel* const Image1;
  QLabel* const lblTitle;
  QLabel* const lblCopy;
  QLabel* const lblAdo;
  QPushButton* const btnEnd;

  // The cores' view.
  void SetChecked(dialogs::MenuEntry entry, bool on) override;
  void PopUp(panel::MenuPlace place) override;
  void SetTitle(const rt::Text& text) override;
  void SetCopyright(const rt::Text& text) override;
  void SetAddress(const rt::Text& text) override;
  rt::Text Address() const override;
  bool OpenAddress(const rt::Text& address) override;
  void ShowBox() override;
  void HideBox() override;
  void Close() override;

 signals:
  // A close was carried out: the title-bar button, or the end of the program.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  dialogs::About& about_;
  const QPointer<QWidget> owner_;
};

}  // namespace dialogs::qt
