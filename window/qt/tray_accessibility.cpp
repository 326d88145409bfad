#include "window/qt/tray_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace window::qt {

namespace {

// The class of the window in which QSystemTrayIcon draws the icon for an XEmbed
// tray. Qt keeps the class private; its name is what Qt's accessibility hands a
// factory for each class of an object, most derived first.
constexpr char kTrayWindowClass[] = "QSystemTrayIconSys";

// The icon windows docked in a tray: Qt's list of the application's windows
// leaves a window embedded in another program's out.
QList<QWidget*> DockedIcons() {
  const QWindowList listed = QGuiApplication::topLevelWindows();
  QList<QWidget*> docked;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits(kTrayWindowClass) && window->isVisible() && !listed.contains(window->windowHandle()))
      docked.push_back(window);
  }
  return docked;
}

// The application's windows as Qt lists them, and after them the docked icons.
class ApplicationInterface final : public QAccessibleApplication {
 public:
  int childCount() const override {
    return QAccessibleApplication::childCount() + static_cast<int>(DockedIcons().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int listed = QAccessibleApplication::childCount();
    if (index < listed) return QAccessibleApplication::child(index);
    const QList<QWidget*> docked = DockedIcons();
    return index - listed < docked.size() ? QAccessible::queryAccessibleInterface(docked[index - listed]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int listed = QAccessibleApplication::indexOfChild(child);
    if (listed >= 0 || child == nullptr) return listed;
    const qsizetype docked = DockedIcons().indexOf(child->object());
    return docked < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(docked);
  }
};

// A click of `button` in the middle of the icon, as the tray hands it to the
// icon's window, which turns the press into the icon's activation.
void Click(QWidget& icon, Qt::MouseButton button) {
  const QPointF local = QRectF(icon.rect()).center();
  const QPointF global = icon.mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&icon, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&icon, &release);
}

class TrayIconInterface final : public QAccessibleWidget {
 public:
  explicit TrayIconInterface(QWidget* icon) : QAccessibleWidget(icon, QAccessible::Button) {}

  // The tip's first line names the icon, its other lines describe it.
  QString text(QAccessible::Text kind) const override {
    const QString tip = widget()->toolTip();
    const qsizetype firstLineEnd = tip.indexOf(u'\n');
    if (kind == QAccessible::Name) return tip.left(firstLineEnd);
    if (kind == QAccessible::Description) return firstLineEnd < 0 ? QString() : tip.mid(firstLineEnd + 1);
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }

  QStringList actionNames() const override {
    return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()};
  }
  void doAction(const QString& action) override {
    if (action == QAccessibleActionInterface::pressAction()) Click(*widget(), Qt::LeftButton);
    if (action == QAccessibleActionInterface::showMenuAction()) Click(*widget(), Qt::RightButton);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* TrayInterfaces(const QString& className, QObject* object) {
  if (object == QCoreApplication::instance() && className == QLatin1StringView("QApplication"))
    return new ApplicationInterface;
  if (className == QLatin1StringView(kTrayWindowClass) && object->isWidgetType())
    return new TrayIconInterface(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallTrayAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(TrayInterfaces);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace window::qt
