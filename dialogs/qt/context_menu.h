#pragma once
// The widget's context menu: its entries in display order, each forwarded to
// the menu's core (dialogs/menu.h), which keeps the check marks.

#include <QMenu>

class QAction;

namespace dialogs {
class Menu;
}
namespace panel {
enum class MenuPlace;
}

namespace dialogs::qt {

class ContextMenu final : public QMenu {
  Q_OBJECT

 public:
  ContextMenu(dialogs::Menu& core, QWidget* parent);

  // Opens the menu for `owner` at the pointer, or at `owner`'s top left corner
  // for a key, and returns once it is dismissed.
  void PopupFor(QWidget& owner, panel::MenuPlace place);

  // The entries in display order. menName is never visible; menName and
  // menFront carry check marks that are the live state of drive names and
  // always-on-top.
  QAction* const menName;
  QAction* const menFront;
  QAction* const btnKugiri1;
  QAction* const menUsage;
  QAction* const menVer;
  QAction* const menOption;
  QAction* const menEnd;
};

}  // namespace dialogs::qt
