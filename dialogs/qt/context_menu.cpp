#include "dialogs/qt/context_menu.h"

#include <QAction>
#include <QCursor>
#include <QString>

#include "dialogs/menu.h"
#include "window/qt/stay_above.h"

namespace dialogs::qt {

namespace {

using dialogs::MenuCommand;

// The entry of `command` as designed, its choice forwarded to the core. The
// toolkit flips a check mark before it reports the choice; the flip is taken
// back, so that the core alone decides the mark.
QAction* AddEntry(QMenu& menu, dialogs::Menu& core, MenuCommand command) {
  const dialogs::MenuItemDesign& design = dialogs::MenuItemOf(command);
  QAction* entry = menu.addAction(QString::fromUtf16(design.caption));
  entry->setCheckable(design.checkable);
  entry->setVisible(design.visible);
  QObject::connect(entry, &QAction::triggered, entry, [entry, &core, command] {
    if (entry->isCheckable()) entry->setChecked(!entry->isChecked());
    core.Choose(command);
  });
  return entry;
}

}  // namespace

ContextMenu::ContextMenu(dialogs::Menu& core, QWidget* parent)
    : QMenu(QString::fromUtf16(dialogs::kMenuTitle), parent),
      // In the order of the design's table (dialogs/menu_entries.h).
      menName(AddEntry(*this, core, MenuCommand::Names)),
      menFront(AddEntry(*this, core, MenuCommand::Front)),
      // The separator's caption is "-" by its nature; it carries no text of its
      // own, since Qt would draw a separator's text as a heading.
      btnKugiri1(addSeparator()),
      menUsage(AddEntry(*this, core, MenuCommand::Usage)),
      menVer(AddEntry(*this, core, MenuCommand::About)),
      menOption(AddEntry(*this, core, MenuCommand::Options)),
      menEnd(AddEntry(*this, core, MenuCommand::Exit)) {}

void ContextMenu::PopupFor(QWidget& owner, panel::MenuPlace place) {
  // The pop-up belongs to the window it was opened for, not to the hidden one
  // that carries it.
  window::qt::KeepAbove(*this, owner);
  exec(place == panel::MenuPlace::AtPanel ? owner.mapToGlobal(QPoint(0, 0)) : QCursor::pos());
}

}  // namespace dialogs::qt
