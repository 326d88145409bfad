/*
 * Gives screen readers a two-level tree: the panel as a list and its lines as static text,
 * skipping the frame between. The factory makes an interface for either kind of widget, and the
 * panel works out its children afresh at each call, so they follow the current layout without any
 * stored list.
 */
#include "panel/qt/panel_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include "panel/qt/drive_line.h"
#include "panel/qt/frmMain.h"

namespace panel::qt {

namespace {

// The lines the last layout shows: a slot the layout left shown below the
// window's lower edge is out of view.
QList<DriveLine*> ShownLines(const frmMain& panel) {
  // isHidden tells of the line's own state, so lines still count while the whole panel is hidden.
  // In a panel 300 high, a line whose lower edge is at 300 is in, at 301 out.
  QList<DriveLine*> shown;
  for (DriveLine* line : panel.lbl) {
    if (!line->isHidden() && line->mapTo(&panel, QPoint(0, line->height())).y() <= panel.height())
      shown.push_back(line);
  }
  return shown;
}

class PanelInterface final : public QAccessibleWidget {
 public:
  explicit PanelInterface(frmMain* panel) : QAccessibleWidget(panel, QAccessible::List), panel_(panel) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? panel_->windowTitle() : QAccessibleWidget::text(kind);
  }
  int childCount() const override { return static_cast<int>(ShownLines(*panel_).size()); }
  // The index counts shown lines, not slots: with only slots 0 and 2 shown, child 1 is slot 2.
  // Past either end there is no child.
  QAccessibleInterface* child(int index) const override {
    const QList<DriveLine*> shown = ShownLines(*panel_);
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  // Must use the same list as child, so that the two agree; a line out of view gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(ShownLines(*panel_).indexOf(child->object()));
  }
  // Takes screen coordinates, as rect() gives them.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (DriveLine* line : ShownLines(*panel_)) {
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(line);
      if (item != nullptr && item->rect().contains(x, y)) return item;
    }
    return nullptr;
  }

 private:
  frmMain* panel_;
};

class LineInterface final : public QAccessibleWidget {
 public:
  explicit LineInterface(DriveLine* line) : QAccessibleWidget(line, QAccessible::StaticText), line_(line) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? line_->Caption() : QAccessibleWidget::text(kind);
  }
  // The panel, past the frame the lines sit in.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(line_->window()); }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

 private:
  DriveLine* line_;
};

// Null for other objects lets the toolkit go on to its other factories. The toolkit takes
// ownership of the interface returned.
QAccessibleInterface* PanelInterfaces(const QString&, QObject* object) {
  if (auto* line = dynamic_cast<DriveLine*>(object)) return new LineInterface(line);
  if (auto* panel = dynamic_cast<frmMain*>(object)) return new PanelInterface(panel);
  return nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
  // A local static is initialised once, on the first call, so later calls do not install the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(PanelInterfaces);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace panel::qt
