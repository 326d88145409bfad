#include "dialogs/qt/context_menu.h"

#include <QAction>
#include <QCursor>
#include <QString>

#include "dialogs/menu.h"
#include "window/qt/stay_above.h"

namespace {

QAction* AddEntry(QMenu& menu, const char* caption, bool checkable) {
  QAction* entry = menu.addAction(QString::fromUtf8(caption));
  entry->setCheckable(checkable);
  return entry;
}

// A choice of `entry` runs `click` of the core. The toolkit flips a check mark
// before it reports the click; the flip is taken back, so that the core alone
// decides the mark.
void Forward(QAction* entry, dialogs::Menu& core, void (dialogs::Menu::*click)()) {
  QObject::connect(entry, &QAction::triggered, entry, [entry, &core, click] {
    if (entry->isCheckable()) entry->setChecked(!entry->isChecked());
    (core.*click)();
  });
}

}  // namespace

ContextMenu::ContextMenu(dialogs::Menu& core, QWidget* parent)
    : QMenu(QString::fromUtf8("ショートカットメユー"), parent),
      menName(AddEntry(*this, "名称表示", true)),
      menFront(AddEntry(*this, "最前面表示(&Z)", true)),
      btnKugiri1(addSeparator()),
      menUsage(AddEntry(*this, "使用状況(&U)...", false)),
      menVer(AddEntry(*this, "バージョン情報(&A)...", false)),
      menOption(AddEntry(*this, "オプション(&O)", false)),
      menEnd(AddEntry(*this, "終了(&X)", false)) {
  // The separator's caption is "-" by its nature; it carries no text of its own,
  // since Qt would draw a separator's text as a heading.
  menName->setVisible(false);
  Forward(menName, core, &dialogs::Menu::menName_Click);
  Forward(menFront, core, &dialogs::Menu::menFront_Click);
  Forward(menUsage, core, &dialogs::Menu::menUsage_Click);
  Forward(menVer, core, &dialogs::Menu::menVer_Click);
  Forward(menOption, core, &dialogs::Menu::menOption_Click);
  Forward(menEnd, core, &dialogs::Menu::menEnd_Click);
}

void ContextMenu::PopupFor(QWidget& owner) {
  // The pop-up belongs to the window it was opened for, not to the hidden one
  // that carries it.
  KeepAbove(*this, owner);
  exec(QCursor::pos());
}
