#include "panel/qt/frmMain.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "panel/qt/drive_line.h"
#include "platform/qt/window_manager_hints.h"
#include "platform/qt/zorder.h"
#include "runtime/error.h"
#include "runtime/number.h"
#include "settings/settings_store.h"
#include "window/drag.h"
#include "window/qt/desktop_screens.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace {

constexpr std::uint32_t kPanelBlue = 0xFF8080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kDesignWidth = 2685;
constexpr int kDesignHeight = 1920;
constexpr int kFrameTop = -90;
constexpr int kFrameDesignWidth = 2040;
constexpr int kFrameDesignHeight = 2010;
// The font the drive lines start with; its size is the label's own default.
constexpr char16_t kLineFont[] = u"ＭＳ ゴシック";
constexpr int kLineFontPoints = 9;

// A step of the load sequence that fails is skipped; the sequence goes on.
void Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const rt::Error&) {
  }
}

// A settings text read as the 32-bit number a colour is kept as.
// A number outside 0..0xFFFFFF is no colour: the label refuses it.
std::uint32_t ColourValue(const rt::Text& text) {
  const std::int32_t value = rt::ToLong(rt::ParseNumber(text));
  if (value < 0 || value > 0xFFFFFF) rt::Raise(rt::ErrorKind::InvalidCall);
  return static_cast<std::uint32_t>(value);
}

// The program's button state (1 left, 2 right, 4 middle) and shift state (1 shift, 2 ctrl, 4 alt).
int ButtonBits(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

// A window coordinate in whole pixels. One beyond the largest that Qt gives a
// window raises an overflow, so a stored position no screen can hold is not applied.
int PixelCoordinate(float twips, double perPixel) {
  if (!(std::fabs(twips / perPixel) <= QWIDGETSIZE_MAX)) rt::Raise(rt::ErrorKind::Overflow);
  return twips::ToPixels(twips, perPixel);
}

// The drive lines' look: the one the load sequence resets every line to, changed
// by what the settings hold. A step the settings cannot give is skipped, so the
// line keeps the reset's choice.
struct StartLook final {
  QFont font{QString::fromStdU16String(kLineFont), kLineFontPoints};
  std::uint32_t fore = kWhite;
  std::uint32_t back = kPanelBlue;
  std::optional<std::uint32_t> frameBack;

  explicit StartLook(const typSetting& gSetting) {
    if (gSetting.Itar == -1) font.setItalic(true);
    if (gSetting.Bold == -1) font.setBold(true);
    // A size of 0 or an empty name (nothing stored yet) is refused by the label,
    // which keeps what it had.
    if (gSetting.Size > 0) font.setPointSize(gSetting.Size);
    if (!gSetting.Font.empty()) font.setFamily(QString::fromStdU16String(gSetting.Font));
    Attempt([&] { fore = ColourValue(gSetting.Fore); });
    Attempt([&] { frameBack = back = ColourValue(gSetting.Back); });
  }
};

int ShiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// An empty, hidden line in the look.
void ApplyLook(QLabel& label, const StartLook& look) {
  label.setText(QString());
  label.setFont(look.font);
  SetForeColor(label, look.fore);
  SetBackColor(label, look.back);
  label.adjustSize();
  label.hide();
}

}  // namespace

frmMain::frmMain(SettingsStore& settings, std::unique_ptr<platform::DriveSource> drives)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      frm(new QFrame(this)),
      settings_(settings),
      drives_(std::move(drives)),
      panel_({settings.gSetting().Drive, settings.gSetting().Name, settings.gSetting().NameCheck}, *drives_, slots_) {
  setWindowTitle(QStringLiteral("Spacewarden"));
  SetBackColor(*this, kPanelBlue);
  const double tpp = TwipsPerPixel();
  resize(twips::ToPixels(kDesignWidth, tpp), twips::ToPixels(kDesignHeight, tpp));

  frm->setFrameShape(QFrame::NoFrame);
  SetBackColor(*frm, kPanelBlue);
  frm->setGeometry(0, twips::ToPixels(kFrameTop, tpp), twips::ToPixels(kFrameDesignWidth, tpp),
                   twips::ToPixels(kFrameDesignHeight, tpp));
  frm->installEventFilter(this);
  for (int i = 0; i < kSlotCount; ++i) {
    auto* label = new DriveLine(frm);
    label->setText(QStringLiteral("Label1"));
    label->setObjectName(QStringLiteral("lbl(%1)").arg(i));
    label->installEventFilter(this);
    lbl[static_cast<std::size_t>(i)] = label;
  }

  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    std::int16_t force = 0;
    S_SetDisk(force);
  });

  setWindowIcon(ProgramIcon());
  // A left press on the notification-area icon brings the window up, a right
  // press asks for the context menu.
  connect(&nidTray, &TrayIcon::showWindowRequested, this, &frmMain::BringUp);
  connect(&nidTray, &TrayIcon::menuRequested, this, &frmMain::menuRequested);
}

void frmMain::BringUp() {
  show();
  raise();
  activateWindow();
}

void frmMain::Load() {
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void frmMain::Form_Load() {
  const typSetting& gSetting = settings_.gSetting();
  Timer1.start();
  // The lines' reset and their stored look, in one pass: nothing is drawn between
  // the two, so the reset look is never seen.
  const StartLook look(gSetting);
  for (QLabel* label : lbl) ApplyLook(*label, look);
  if (look.frameBack) SetBackColor(*frm, *look.frameBack);

  Attempt([&] {
    const float top = gSetting.Top.empty() ? 0.0f : rt::ToSingle(rt::ParseNumber(gSetting.Top));
    Move(Left(), top);
  });
  Attempt([&] {
    const float left = gSetting.Left.empty() ? 0.0f : rt::ToSingle(rt::ParseNumber(gSetting.Left));
    Move(left, Top());
  });

  winId();
  platform::SkipTaskbar(*this);
  show();

  // Always on top when Front is 1. The always-on-top entry's check mark
  // follows (the menu's window takes it when it is first needed).
  const bool front = gSetting.Front == 1;
  emit frontMarked(front);
  ApplyFront(front);

  std::int16_t force = 0;
  S_SetDisk(force);
  // A stored place that no screen holds wholly any more (a monitor unplugged, a
  // lower resolution) is brought onto the nearest screen, now that the window
  // has the size of its lines.
  placement::KeepOnNearestScreen(*this);
  nidTray.Register();
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (!unloaded_) {
    unloaded_ = true;
    Form_Unload();
  }
  event->accept();
}

void frmMain::Form_Unload() {
  nidTray.Remove();
  // The window goes at once; the save may wait for another writer.
  const float top = Top();
  const float left = Left();
  hide();
  closeSaved_ = settings_.SaveAtClose(top, left);
  emit unloadAllRequested();
}

void frmMain::S_SetDisk(std::int16_t& intForce) { panel_.S_SetDisk(intForce); }

void frmMain::S_SetItem() { panel_.S_SetItem(); }

// The check mark, not the record, is the live state the switch goes by.
void frmMain::S_frmFront(bool marked) {
  show();
  const bool on = !marked;
  emit frontMarked(on);
  ApplyFront(on);
  settings_.SwitchFront(on);
}

void frmMain::ApplyFront(bool on) {
  if (on) {
    platform::SetZOrder(*this, platform::ZOrder::Topmost);
  } else {
    // Bottom takes the window out of the topmost group; top brings it back
    // above the ordinary windows, so switching off does not bury the widget.
    platform::SetZOrder(*this, platform::ZOrder::Bottom);
    platform::SetZOrder(*this, platform::ZOrder::Top);
  }
}

double frmMain::TwipsPerPixel() const { return twips::ScreenTwipsPerPixel(); }

float frmMain::Left() const { return static_cast<float>(twips::FromPixels(x(), TwipsPerPixel())); }
float frmMain::Top() const { return static_cast<float>(twips::FromPixels(y(), TwipsPerPixel())); }
float frmMain::Width() const { return static_cast<float>(twips::FromPixels(width(), TwipsPerPixel())); }
float frmMain::Height() const { return static_cast<float>(twips::FromPixels(height(), TwipsPerPixel())); }

void frmMain::Move(float left, float top) {
  const double tpp = TwipsPerPixel();
  move(PixelCoordinate(left, tpp), PixelCoordinate(top, tpp));
}

bool frmMain::event(QEvent* event) {
  // Qt re-creates the native window when some flags change; the new one must
  // be kept off the taskbar as well.
  if (event->type() == QEvent::WinIdChange && loaded_) platform::SkipTaskbar(*this);
  // The panel has no task button that could bring it back from minimised. A
  // window manager minimises it all the same, by its own keys or together with
  // a dialog that stands over it; it comes straight back.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) {
    QMetaObject::invokeMethod(this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); },
                              Qt::QueuedConnection);
  }
  return QWidget::event(event);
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
    if (press) frm_MouseDown(button, shift, x, y);
    if (type == QEvent::MouseMove) frm_MouseMove(button, shift, x, y);
    return false;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    if (watched != lbl[static_cast<std::size_t>(i)]) continue;
    if (press) lbl_MouseDown(i, button, shift, x, y);
    if (type == QEvent::MouseMove) lbl_MouseMove(i, button, shift, x, y);
    if (type == QEvent::MouseButtonDblClick && button == 1) lbl_DblClick(i);
    // A line's mouse events end here: passed on (a label ignores them), they would
    // reach the frame as a second press or move, in the frame's coordinates.
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmMain::frm_MouseDown(int button, int shift, float x, float y) {
  S_SetMousePos(button, shift, x, y);
  if (button == 2) emit menuRequested();
}
void frmMain::frm_MouseMove(int button, int shift, float x, float y) { S_MoveForm(button, shift, x, y); }
void frmMain::lbl_MouseDown(int, int button, int shift, float x, float y) {
  S_SetMousePos(button, shift, x, y);
  if (button == 2) emit menuRequested();
}
void frmMain::lbl_MouseMove(int, int button, int shift, float x, float y) { S_MoveForm(button, shift, x, y); }
void frmMain::lbl_DblClick(int) { emit optionsRequested(); }

void frmMain::S_SetMousePos(int, int, float x, float y) {
  sngDownX = x;
  sngDownY = y;
}

// Moves of a drag arrive in the coordinates of the control that got the press
// (it holds the pointer until the release), the same frame as sngDownX/Y. The
// window is kept inside the screen under the pointer, so it can be dragged from
// one monitor onto another.
void frmMain::S_MoveForm(int button, int, float x, float y) {
  const std::optional<placement::Rect> screen = placement::ScreenUnderPoint(pointer_);
  if (!screen) return;
  const double tpp = TwipsPerPixel();
  const auto inTwips = [tpp](int pixels) { return static_cast<float>(twips::FromPixels(pixels, tpp)); };
  const drag::Rect screenArea{inTwips(screen->left), inTwips(screen->top), inTwips(screen->width),
                              inTwips(screen->height)};
  const drag::Position to =
      drag::MoveForm({Left(), Top(), Width(), Height()}, screenArea, {sngDownX, sngDownY}, {x, y}, button);
  Move(to.left, to.top);
}
