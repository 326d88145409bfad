#include "panel/qt/frmMain.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <mutex>

#include "panel/panel_design.h"
#include "panel/qt/panel_accessibility.h"
#include "panel/qt/tray_badge.h"
#include "platform/qt/first_frame.h"
#include "platform/qt/window_manager_hints.h"
#include "platform/qt/zorder.h"
#include "runtime/error.h"
#include "window/qt/desktop_screens.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace panel::qt {

namespace {

// The program's button state (1 left, 2 right, 4 middle) and shift state (1 shift, 2 ctrl, 4 alt).
int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// A window coordinate in whole pixels. One beyond the largest that Qt gives a
// window raises an overflow, so a stored position no screen can hold is not applied.
int PixelCoordinate(float twips, double perPixel) {
  if (!(std::fabs(twips / perPixel) <= QWIDGETSIZE_MAX)) rt::Raise(rt::ErrorKind::Overflow);
  return window::twips::ToPixels(twips, perPixel);
}

platform::qt::ZOrder PlatformOrder(panel::ZOrder order) {
  switch (order) {
    case panel::ZOrder::Topmost:
      return platform::qt::ZOrder::Topmost;
    case panel::ZOrder::Bottom:
      return platform::qt::ZOrder::Bottom;
    case panel::ZOrder::Top:
      break;
  }
  return platform::qt::ZOrder::Top;
}

platform::qt::DesktopNotifications::Notification NotificationOf(const panel::Notice& notice) {
  using Urgency = platform::qt::DesktopNotifications::Urgency;
  return {QString::fromStdU16String(notice.text), QString::fromStdU16String(notice.drive),
          notice.level == warnings::SpaceLevel::Critical ? Urgency::Critical : Urgency::Normal, notice.emptyTrash,
          notice.forecast};
}

}  // namespace

// Timer1's ticks come from another thread: each is posted to the window, and
// none is posted once the window is going.
class frmMain::Timer1Ticks {
 public:
  explicit Timer1Ticks(frmMain& window) : window_(&window) {}

  void Post() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (window_ == nullptr) return;
    QMetaObject::invokeMethod(
        window_, [window = window_] { window->core_.Timer1_Timer(); }, Qt::QueuedConnection);
  }

  void WindowGoing() {
    const std::lock_guard<std::mutex> lock(mutex_);
    window_ = nullptr;
  }

 private:
  std::mutex mutex_;
  frmMain* window_;
};

frmMain::frmMain(panel::MainWindow& core)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      frm(new QFrame(this)),
      core_(core),
      timer1_(std::make_shared<Timer1Ticks>(*this)),
      slots_(*this, *frm, lbl) {
  // Before any line exists, so no line is ever given the toolkit's own interface.
  InstallPanelAccessibility();
  slots_.OnMovedInside([this] { KeepPixelPlace(); });
  setWindowTitle(QString::fromUtf16(panel::kWindowCaption));
  // A widget on the desktop is seldom the active window: its lines' tips show
  // on hover all the same, as other desktop widgets' do.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  window::qt::SetBackColor(*this, panel::kPanelBack);
  const double tpp = TwipsPerPixel();
  resize(window::twips::ToPixels(panel::kDesignWidth, tpp), window::twips::ToPixels(panel::kDesignHeight, tpp));

  frm->setObjectName(QString::fromUtf16(panel::kFrameName));
  frm->setFrameShape(QFrame::NoFrame);
  window::qt::SetBackColor(*frm, panel::kPanelBack);
  frm->setGeometry(0, window::twips::ToPixels(panel::kFrameTop, tpp),
                   window::twips::ToPixels(panel::kFrameDesignWidth, tpp),
                   window::twips::ToPixels(panel::kFrameDesignHeight, tpp));
  frm->installEventFilter(this);
  for (int i = 0; i < kSlotCount; ++i) {
    auto* line = new DriveLine(frm);
    line->SetCaption(panel::kSlotDesignCaption);
    line->setObjectName(QString::fromUtf16(panel::kSlotName) + QStringLiteral("(%1)").arg(i));
    line->installEventFilter(this);
    lbl[static_cast<std::size_t>(i)] = line;
  }

  // The panel takes the keyboard's focus when it is brought up, for the Menu key.
  setFocusPolicy(Qt::StrongFocus);
  setWindowIcon(window::qt::ProgramIcon());
  connect(&nidTray, &window::qt::TrayIcon::message, this, [this](std::int32_t code) { core_.TrayMessage(code); });
  // A notification's actions: the drive opened in the file manager as a file
  // address (no shell reads it), its usage view, no notifications of it until
  // tomorrow, no more warnings for it, or its trash emptied after a yes; a
  // click on the notice itself is the core's.
  notifications_.OnAction([this](const QString& action, const QString& drive) {
    if (action == QLatin1String("default")) core_.NoticeClicked(drive.toStdU16String());
    if (action == QLatin1String("open")) QDesktopServices::openUrl(QUrl::fromLocalFile(drive));
    if (action == QLatin1String("examine")) core_.ExamineDrive(drive.toStdU16String());
    if (action == QLatin1String("snooze")) core_.SnoozeDrive(drive.toStdU16String());
    if (action == QLatin1String("quiet")) core_.QuietDrive(drive.toStdU16String());
    if (action == QLatin1String("empty-trash")) core_.EmptyTrashOf(drive.toStdU16String());
  });
}

frmMain::~frmMain() { timer1_->WindowGoing(); }

void frmMain::Load() { core_.Form_Load(*this); }

double frmMain::TwipsPerPixel() const { return window::qt::ScreenTwipsPerPixel(); }

window::drag::Rect frmMain::Bounds() const {
  const double tpp = TwipsPerPixel();
  const auto inTwips = [tpp](int pixels) { return static_cast<float>(window::twips::FromPixels(pixels, tpp)); };
  const window::twips::Position at = kept_.At(x(), y(), tpp);
  return {at.left, at.top, inTwips(width()), inTwips(height())};
}

void frmMain::Move(float left, float top) {
  const double tpp = TwipsPerPixel();
  const int toX = PixelCoordinate(left, tpp);
  const int toY = PixelCoordinate(top, tpp);
  move(toX, toY);
  kept_.Keep({left, top}, toX, toY, tpp);
}

// On a Wayland session the compositor places every window and tells no client
// where it is.
bool frmMain::KnowsPosition() const { return QGuiApplication::platformName() != QLatin1String("wayland"); }

bool frmMain::StandsWherePut() const { return kept_.Holds(x(), y()); }

void frmMain::StartSystemMove() {
  if (QWindow* native = windowHandle()) native->startSystemMove();
}

void frmMain::Show() {
  if (!shown_) {
    shown_ = true;
    // The task-bar hint and the first frame are set on the native window
    // before it is first mapped.
    winId();
    platform::qt::SkipTaskbar(*this);
    platform::qt::PresetFirstFrame(*this);
  }
  show();
}

// Brought up with the keyboard's focus, so that the Menu key reaches it.
void frmMain::BringUp() {
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void frmMain::Hide() { hide(); }

// QWidget::close does nothing for a window that is already closing.
void frmMain::Close() { close(); }

void frmMain::SetZOrder(panel::ZOrder order) { platform::qt::SetZOrder(*this, PlatformOrder(order)); }

void frmMain::ResetLines() {
  for (DriveLine* line : lbl) {
    line->SetCaption(u"");
    line->hide();
  }
}

// A size of 0 or an empty name is refused: the line keeps what it had.
void frmMain::ApplyLook(const panel::LineLook& look) {
  for (DriveLine* label : lbl) {
    QFont font = label->font();
    if (!look.font.empty()) font.setFamily(QString::fromStdU16String(look.font));
    if (look.size > 0) font.setPointSizeF(look.size);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    label->setFont(font);
    window::qt::SetForeColor(*label, look.fore);
    window::qt::SetBackColor(*label, look.back);
    label->adjustSize();
  }
}

panel::LineLook frmMain::FirstLineLook() const {
  const DriveLine& first = *lbl[0];
  const QFont font = first.font();
  return {font.family().toStdU16String(), font.bold(), font.italic(), font.pointSizeF(), window::qt::ForeColor(first),
          window::qt::BackColor(first)};
}

void frmMain::SetFrameBackColor(std::uint32_t bgr) { window::qt::SetBackColor(*frm, bgr); }

std::optional<window::drag::Rect> frmMain::AreaUnderPointer() const {
  const std::optional<window::placement::Rect> screen = window::qt::AreaUnderPoint(pointer_);
  if (!screen) return std::nullopt;
  const double tpp = TwipsPerPixel();
  const auto inTwips = [tpp](int pixels) { return static_cast<float>(window::twips::FromPixels(pixels, tpp)); };
  return window::drag::Rect{inTwips(screen->left), inTwips(screen->top), inTwips(screen->width),
                            inTwips(screen->height)};
}

void frmMain::KeepOnNearestScreen() {
  const QPoint before = pos();
  window::qt::KeepOnNearestScreen(*this);
  if (pos() != before) KeepPixelPlace();
}

// A place the widget itself gave in pixels (onto a screen, back inside it).
void frmMain::KeepPixelPlace() {
  const double tpp = TwipsPerPixel();
  kept_.Keep({static_cast<float>(window::twips::FromPixels(x(), tpp)),
              static_cast<float>(window::twips::FromPixels(y(), tpp))},
             x(), y(), tpp);
}

void frmMain::AddTrayIcon() { nidTray.Register(); }

void frmMain::RemoveTrayIcon() { nidTray.Remove(); }

void frmMain::ShowTrayState(const panel::TrayState& state) {
  nidTray.SetLook(BadgedProgramIcon(state.worst), QString::fromStdU16String(state.tip));
}

std::function<void()> frmMain::StartTimer() {
  return [ticks = timer1_] { ticks->Post(); };
}

void frmMain::ShowNotice(const panel::Notice& notice) {
  notifications_.Send(NotificationOf(notice),
                      [this, body = QString::fromStdU16String(notice.text)] { nidTray.ShowMessage(body); });
}

// The tray's message in place of a notification is gone by now: only the service's is updated.
void frmMain::UpdateShownNotice(const panel::Notice& notice) { notifications_.Update(NotificationOf(notice)); }

bool frmMain::Confirm(const rt::Text& question) {
  return QMessageBox::question(this, QString::fromStdU16String(panel::kWindowCaption),
                               QString::fromStdU16String(question), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void frmMain::closeEvent(QCloseEvent* event) {
  core_.Form_Unload();
  event->accept();
}

bool frmMain::event(QEvent* event) {
  // Qt re-creates the native window when some flags change; the new one must
  // be kept off the taskbar as well.
  if (event->type() == QEvent::WinIdChange && shown_) platform::qt::SkipTaskbar(*this);
  // The panel has no task button that could bring it back from minimised. A
  // window manager minimises it all the same, by its own keys or together with
  // a dialog that stands over it; it comes straight back.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  const int key = event->key() == Qt::Key_Menu ? panel::kKeyApps : event->key() == Qt::Key_F10 ? panel::kKeyF10 : 0;
  if (key == 0) return QWidget::keyPressEvent(event);
  core_.frm_KeyDown(key, ShiftBits(event->modifiers()));
  event->accept();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  pointer_ = mouse->globalPosition().toPoint();
  const double tpp = TwipsPerPixel();
  const auto x = static_cast<float>(mouse->position().x() * tpp);
  const auto y = static_cast<float>(mouse->position().y() * tpp);
  const int shift = ShiftBits(mouse->modifiers());
  // A press reports the button that went down, a move every button held.
  const int button = ButtonBits(type == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons(mouse->button()));
  // Qt hands a quick second press over as a double-click instead of a press. Only
  // the left button double-clicks; for the others it is a press like any other,
  // so a quick second right click opens the menu again.
  const bool press = type == QEvent::MouseButtonPress || (type == QEvent::MouseButtonDblClick && button != 1);

  if (watched == frm) {
    if (press) core_.frm_MouseDown(button, shift, x, y);
    if (type == QEvent::MouseButtonDblClick && button == 1) core_.frm_DblClick(x, y);
    if (type == QEvent::MouseMove) core_.frm_MouseMove(button, shift, x, y);
    return false;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    if (watched != lbl[static_cast<std::size_t>(i)]) continue;
    if (press) core_.lbl_MouseDown(i, button, shift, x, y);
    if (type == QEvent::MouseMove) core_.lbl_MouseMove(i, button, shift, x, y);
    if (type == QEvent::MouseButtonDblClick && button == 1) core_.lbl_DblClick(i);
    // A line's mouse events end here: passed on (a label ignores them), they would
    // reach the frame as a second press or move, in the frame's coordinates.
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace panel::qt
