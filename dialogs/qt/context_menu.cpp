#include "dialogs/qt/context_menu.h"

#include <QAction>
#include <QCursor>
#include <QString>

#include "window/qt/stay_above.h"

namespace {

QAction* AddEntry(QMenu& menu, const char* caption, bool checkable) {
  QAction* entry = menu.addAction(QString::fromUtf8(caption));
  entry->setCheckable(checkable);
  return entry;
}

}  // namespace

ContextMenu::ContextMenu(QWidget* parent)
    : QMenu(QString::fromUtf8("ショートカットメユー"), parent),
      menName(AddEntry(*this, "名称表示", true)),
      menFront(AddEntry(*this, "最前面表示(&Z)", true)),
      btnKugiri1(addSeparator()),
      menVer(AddEntry(*this, "バージョン情報(&A)...", false)),
      menOption(AddEntry(*this, "オプション(&O)", false)),
      menEnd(AddEntry(*this, "終了(&X)", false)) {
  // The separator's caption is "-" by its nature; it carries no text of its own,
  // since Qt would draw a separator's text as a heading.
  menName->setVisible(false);
  connect(menName, &QAction::triggered, this, &ContextMenu::menName_Click);
  connect(menFront, &QAction::triggered, this, &ContextMenu::menFront_Click);
  connect(menVer, &QAction::triggered, this, &ContextMenu::aboutChosen);
  connect(menOption, &QAction::triggered, this, &ContextMenu::optionsChosen);
  connect(menEnd, &QAction::triggered, this, &ContextMenu::exitChosen);
}

void ContextMenu::PopupFor(QWidget& owner) {
  // The pop-up belongs to the window it was opened for, not to the hidden one
  // that carries it.
  KeepAbove(*this, owner);
  exec(QCursor::pos());
}

// The toolkit flips a check mark before it reports the click, so the mark
// already shows the new state of drive names.
void ContextMenu::menName_Click() { emit namesSwitched(menName->isChecked()); }

// The switch decides by the mark which way to go, so the toolkit's own flip is
// taken back first.
void ContextMenu::menFront_Click() {
  menFront->setChecked(!menFront->isChecked());
  emit frontChosen(menFront->isChecked());
}
