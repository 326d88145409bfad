#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QStringList>

#include "drives/drives.h"
#include "panel/capacity_text.h"
#include "panel/qt/frmMain.h"
#include "tests/support/qt/loaded_panel.h"

namespace {

using drives::Drive;

constexpr double kTotal = 80026361856;

// The panel as a screen reader sees it.
class PanelAccessibility : public test::LoadedPanel {
 protected:
  QAccessibleInterface& Panel() { return *QAccessible::queryAccessibleInterface(window.get()); }

  // The names of the panel's items, checking each is static text whose parent is the panel.
  QStringList ItemNames() {
    QAccessibleInterface& panel = Panel();
    QStringList names;
    for (int i = 0; i < panel.childCount(); ++i) {
      QAccessibleInterface* item = panel.child(i);
      EXPECT_EQ(item->role(), QAccessible::StaticText) << i;
      EXPECT_EQ(item->parent(), &panel) << i;
      EXPECT_EQ(panel.indexOfChild(item), i);
      names.push_back(item->text(QAccessible::Name));
    }
    return names;
  }

  static QString Line(const char16_t* letter, double freeBytes) {
    return QString::fromStdU16String(panel::F_GetDiskCaption(letter, u"", 0, freeBytes, kTotal));
  }
};

TEST_F(PanelAccessibility, AListNamedSpacewardenOfTheShownLinesOnly) {
  Load({{u"/", true, 12345678901, kTotal}, {u"/cdrom", false, 0, 0}, {u"/home", true, 5e10, kTotal}});
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(Panel().role(), QAccessible::List);
  EXPECT_EQ(Panel().text(QAccessible::Name), QStringLiteral("Spacewarden"));
  EXPECT_EQ(ItemNames(), (QStringList{Line(u"/", 12345678901), Line(u"/home", 5e10)}));

  // A drive gone: its line leaves the list (its slot stays shown below the window's edge).
  table->SetDrives({{u"/", true, 12345678901, kTotal}});
  core->S_SetDisk(0);
  EXPECT_EQ(ItemNames(), QStringList{Line(u"/", 12345678901)});
}

}  // namespace
