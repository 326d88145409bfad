#include "dialogs/qt/frmVer.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

#include "dialogs/about_design.h"
#include "dialogs/qt/context_menu.h"
#include "dialogs/qt/twips_layout.h"
#include "platform/qt/shell.h"
#include "platform/qt/window_manager_hints.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace dialogs::qt {

namespace {

void Place(QWidget& control, const dialogs::OptionBoxDesign& box) {
  dialogs::qt::PlaceInTwips(control, box.left, box.top, box.width, box.height);
}

QLabel* PlacedLabel(QWidget& window, const dialogs::OptionBoxDesign& box) {
  auto* label = new QLabel(&window);
  Place(*label, box);
  return label;
}

void SetAutoSizedText(QLabel& label, const rt::Text& text) {
  label.setText(QString::fromStdU16String(text));
  label.adjustSize();
}

}  // namespace

frmVer::frmVer(dialogs::Menu& menu, dialogs::About& about, QWidget* owner)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      Menu(new ContextMenu(menu, this)),
      Image1(new QLabel(this)),
      lblTitle(PlacedLabel(*this, dialogs::kAboutTitle)),
      lblCopy(PlacedLabel(*this, dialogs::kAboutCopyright)),
      lblAdo(PlacedLabel(*this, dialogs::kAboutAddress)),
      btnEnd(new QPushButton(QString::fromUtf16(dialogs::kAboutOkButton.caption), this)),
      about_(about),
      owner_(owner) {
  setWindowTitle(QString::fromUtf16(dialogs::kAboutCaption));
  setFont(dialogs::qt::DesignFont());

  setWindowIcon(window::qt::ProgramIcon());
  Place(*Image1, dialogs::kAboutIcon);
  Image1->setPixmap(window::qt::ProgramIcon().pixmap(32, 32));
  Place(*btnEnd, dialogs::kAboutOkButton.box);
  QFont linkFont = dialogs::qt::DesignFont();
  linkFont.setUnderline(true);
  lblAdo->setFont(linkFont);
  window::qt::SetForeColor(*lblAdo, dialogs::kAboutLinkFore);
  lblAdo->setCursor(Qt::PointingHandCursor);
  lblAdo->installEventFilter(this);

  connect(btnEnd, &QPushButton::clicked, this, [this] { about_.btnEnd_Click(); });

  dialogs::qt::SizeAndCentre(*this, dialogs::kAboutWidth, dialogs::kAboutHeight);
  setFixedSize(size());
  // The About box has no task button; the hint is set before it is first shown.
  winId();
  platform::qt::SkipTaskbar(*this);
}

frmVer::~frmVer() = default;

void frmVer::SetChecked(dialogs::MenuEntry entry, bool on) {
  (entry == dialogs::MenuEntry::menName ? Menu->menName : Menu->menFront)->setChecked(on);
}

void frmVer::PopUp(panel::MenuPlace place) {
  if (owner_ != nullptr) Menu->PopupFor(*owner_, place);
}

void frmVer::SetTitle(const rt::Text& text) { SetAutoSizedText(*lblTitle, text); }
void frmVer::SetCopyright(const rt::Text& text) { SetAutoSizedText(*lblCopy, text); }
void frmVer::SetAddress(const rt::Text& text) { SetAutoSizedText(*lblAdo, text); }
rt::Text frmVer::Address() const { return lblAdo->text().toStdU16String(); }

bool frmVer::OpenAddress(const rt::Text& address) {
  return platform::qt::ShellOpen(this, QString::fromStdU16String(address));
}

// Stacked over the panel, even one that stays on top; one the window manager
// minimised (it has no task button to bring it back) is restored.
void frmVer::ShowBox() {
  if (owner_ != nullptr) window::qt::KeepAbove(*this, *owner_);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// The hidden box gives up its native window, which the next ShowBox makes
// again: a screen reader lists every window the application has, shown or not,
// and the hidden box with its five texts is nothing the user can reach.
void frmVer::HideBox() {
  hide();
  destroy();
}

void frmVer::Close() { close(); }

// Every close that is carried out destroys the window (its owner deletes it);
// the next use of the menu creates a new one.
void frmVer::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

// Esc, and Return for its one button, are OK: the box hides.
void frmVer::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
    return QWidget::keyPressEvent(event);
  }
  if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::keyPressEvent(event);
  about_.btnEnd_Click();
  event->accept();
}

bool frmVer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblAdo && event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton && lblAdo->rect().contains(release->position().toPoint())) {
      about_.lblAdo_Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace dialogs::qt
