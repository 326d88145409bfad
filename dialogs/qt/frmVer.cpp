#include "dialogs/qt/frmVer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

#include "app/mSubMain.h"
#include "app/qt/unload_all.h"
#include "app/settings.h"
#include "dialogs/about_texts.h"
#include "dialogs/qt/frmOption.h"
#include "dialogs/qt/twips_layout.h"
#include "panel/qt/frmMain.h"
#include "panel/qt/look.h"
#include "platform/messagebox.h"
#include "platform/qt/shell.h"
#include "platform/qt/window_manager_hints.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace {

constexpr std::uint32_t kLinkBlue = 0xFF0000;  // 0x00BBGGRR

QAction* AddEntry(QMenu& menu, const char* caption, bool checkable) {
  QAction* entry = menu.addAction(QString::fromUtf8(caption));
  entry->setCheckable(checkable);
  return entry;
}

QLabel* PlacedLabel(QWidget& window, double left, double top, double width, double height) {
  auto* label = new QLabel(&window);
  dialogs::PlaceInTwips(*label, left, top, width, height);
  return label;
}

// The loaded main window the menu's commands act on, or null.
frmMain* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<frmMain*>(window)) return main;
  return nullptr;
}

void SetAutoSizedText(QLabel& label, const rt::Text& text) {
  label.setText(QString::fromStdU16String(text));
  label.adjustSize();
}

}  // namespace

frmVer* frmVer::loaded_ = nullptr;

frmVer& frmVer::Instance() {
  if (loaded_ == nullptr) loaded_ = new frmVer;
  return *loaded_;
}

bool frmVer::IsLoaded() { return loaded_ != nullptr; }

void frmVer::MarkDriveNamesAtStart(std::uint8_t nameCheck) {
  if (nameCheck == 1) Instance().menName->setChecked(true);
}

frmVer::frmVer()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Menu(new QMenu(QString::fromUtf8("ショートカットメユー"), this)),
      menName(AddEntry(*Menu, "名称表示", true)),
      menFront(AddEntry(*Menu, "最前面表示(&Z)", true)),
      btnKugiri1(Menu->addSeparator()),
      menVer(AddEntry(*Menu, "バージョン情報(&A)...", false)),
      menOption(AddEntry(*Menu, "オプション(&O)", false)),
      menEnd(AddEntry(*Menu, "終了(&X)", false)),
      Image1(new QLabel(this)),
      lblTitle(PlacedLabel(*this, 1620, 315, 1560, 180)),
      lblCopy(PlacedLabel(*this, 1620, 675, 1755, 180)),
      lblAdo(PlacedLabel(*this, 1620, 1050, 2250, 180)),
      btnEnd(new QPushButton(QStringLiteral("OK"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("バージョン情報"));
  setFont(dialogs::DesignFont());
  // The separator's caption is "-" by its nature; it carries no text of its own,
  // since Qt would draw a separator's text as a heading.
  menName->setVisible(false);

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
  connect(menName, &QAction::triggered, this, &frmVer::menName_Click);
  connect(menFront, &QAction::triggered, this, &frmVer::menFront_Click);
  connect(menVer, &QAction::triggered, this, &frmVer::menVer_Click);
  connect(menOption, &QAction::triggered, this, &frmVer::menOption_Click);
  connect(menEnd, &QAction::triggered, this, &frmVer::menEnd_Click);

  dialogs::SizeAndCentre(*this, 6720, 1545);
  setFixedSize(size());
  // The About box has no task button; the hint is set before it is first shown.
  winId();
  platform::SkipTaskbar(*this);
  Form_Load();
}

frmVer::~frmVer() {
  if (loaded_ == this) loaded_ = nullptr;
}

void frmVer::Form_Load() {
  SetAutoSizedText(*lblTitle, dialogs::AboutTitle());
  SetAutoSizedText(*lblAdo, dialogs::HomePageAddress());
  SetAutoSizedText(*lblCopy, dialogs::CopyrightLine());
}

void frmVer::PopupMenu(QWidget& owner) {
  // The pop-up belongs to the window it was opened for, not to this hidden one.
  KeepAbove(*Menu, owner);
  Menu->exec(QCursor::pos());
}

// Stacked over the panel, even one that stays on top; one the window manager
// minimised (it has no task button to bring it back) is restored.
void frmVer::ShowAbout() {
  if (frmMain* main = MainWindow()) KeepAbove(*this, *main);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// Every close that is carried out destroys the window; the next use of the menu
// creates a new one.
void frmVer::closeEvent(QCloseEvent* event) {
  if (loaded_ == this) loaded_ = nullptr;
  event->accept();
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

// The toolkit flips a check mark before it reports the click, so the mark
// already shows the new state of drive names.
void frmVer::menName_Click() {
  gSetting.NameCheck = menName->isChecked() ? 1 : 0;
  SaveSetting(*clsIni, gSetting, u"NameCheck");
  if (frmMain* main = MainWindow()) {
    std::int16_t force = 1;
    main->S_SetDisk(force);
  }
}

// S_frmFront decides by the mark which way to switch, so the toolkit's own flip
// is taken back first.
void frmVer::menFront_Click() {
  menFront->setChecked(!menFront->isChecked());
  if (frmMain* main = MainWindow()) main->S_frmFront();
}

void frmVer::menVer_Click() { ShowAbout(); }

void frmVer::menOption_Click() {
  if (frmMain* main = MainWindow()) frmOption::ShowFor(*main);
}

void frmVer::menEnd_Click() { S_UnloadAll(); }
