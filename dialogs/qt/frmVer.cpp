#include "dialogs/qt/frmVer.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

#include "dialogs/about_texts.h"
#include "dialogs/qt/context_menu.h"
#include "dialogs/qt/twips_layout.h"
#include "platform/messagebox.h"
#include "platform/qt/shell.h"
#include "platform/qt/window_manager_hints.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace {

constexpr std::uint32_t kLinkBlue = 0xFF0000;  // 0x00BBGGRR

QLabel* PlacedLabel(QWidget& window, double left, double top, double width, double height) {
  auto* label = new QLabel(&window);
  dialogs::PlaceInTwips(*label, left, top, width, height);
  return label;
}

void SetAutoSizedText(QLabel& label, const rt::Text& text) {
  label.setText(QString::fromStdU16String(text));
  label.adjustSize();
}

}  // namespace

frmVer::frmVer(QWidget* owner)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Menu(new ContextMenu(this)),
      Image1(new QLabel(this)),
      lblTitle(PlacedLabel(*this, 1620, 315, 1560, 180)),
      lblCopy(PlacedLabel(*this, 1620, 675, 1755, 180)),
      lblAdo(PlacedLabel(*this, 1620, 1050, 2250, 180)),
      btnEnd(new QPushButton(QStringLiteral("OK"), this)),
      owner_(owner) {
  setWindowTitle(QString::fromUtf8("バージョン情報"));
  setFont(dialogs::DesignFont());

  setWindowIcon(ProgramIcon());
  dialogs::PlaceInTwips(*Image1, 525, 525, 480, 480);
  Image1->setPixmap(ProgramIcon().pixmap(32, 32));
  dialogs::PlaceInTwips(*btnEnd, 4935, 315, 1470, 315);
  QFont linkFont = dialogs::DesignFont();
  linkFont.setUnderline(true);
  lblAdo->setFont(linkFont);
  SetForeColor(*lblAdo, kLinkBlue);
  lblAdo->setCursor(Qt::PointingHandCursor);
  lblAdo->installEventFilter(this);

  connect(btnEnd, &QPushButton::clicked, this, &frmVer::btnEnd_Click);
  connect(Menu, &ContextMenu::aboutChosen, this, &frmVer::ShowAbout);

  dialogs::SizeAndCentre(*this, 6720, 1545);
  setFixedSize(size());
  // The About box has no task button; the hint is set before it is first shown.
  winId();
  platform::SkipTaskbar(*this);
  Form_Load();
}

frmVer::~frmVer() = default;

void frmVer::Form_Load() {
  SetAutoSizedText(*lblTitle, dialogs::AboutTitle());
  SetAutoSizedText(*lblAdo, dialogs::HomePageAddress());
  SetAutoSizedText(*lblCopy, dialogs::CopyrightLine());
}

// Stacked over the panel, even one that stays on top; one the window manager
// minimised (it has no task button to bring it back) is restored.
void frmVer::ShowAbout() {
  if (owner_ != nullptr) KeepAbove(*this, *owner_);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// Every close that is carried out destroys the window (its owner deletes it);
// the next use of the menu creates a new one.
void frmVer::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

bool frmVer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblAdo && event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() == Qt::LeftButton && lblAdo->rect().contains(release->position().toPoint())) {
      lblAdo_Click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmVer::btnEnd_Click() { hide(); }

// When nothing on the desktop can open the address, the box says so and shows
// the address for the user to copy.
void frmVer::lblAdo_Click() {
  const QString address = lblAdo->text();
  if (!platform::ShellOpen(this, address)) {
    platform::ShowMessage(dialogs::LinkNotOpenedMessage(address.toStdU16String()), platform::MessageIcon::None);
  }
}
