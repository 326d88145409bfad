#pragma once
// The widget's context menu: its entries in display order and the commands they
// give, as signals that the application wires to the windows they act on.

#include <QMenu>

class QAction;

class ContextMenu final : public QMenu {
  Q_OBJECT

 public:
  explicit ContextMenu(QWidget* parent);

  // Opens the menu at the pointer for `owner` and returns once it is dismissed.
  void PopupFor(QWidget& owner);

  // The entries in display order. menName is never visible; menName and
  // menFront carry check marks that are the live state of drive names and
  // always-on-top.
  QAction* const menName;
  QAction* const menFront;
  QAction* const btnKugiri1;
  QAction* const menVer;
  QAction* const menOption;
  QAction* const menEnd;

 signals:
  // Always on top was chosen; `marked` is the entry's check mark before the
  // choice, which decides the way to switch.
  void frontChosen(bool marked);
  // Drive names were switched; `on` is the check mark's new state.
  void namesSwitched(bool on);
  void aboutChosen();
  void optionsChosen();
  void exitChosen();

 private:
  void menName_Click();
  void menFront_Click();
};
