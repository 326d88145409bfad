#include "panel/win32/frmMain.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "panel/drive_layout.h"
#include "runtime/error.h"
#include "runtime/number.h"
#include "settings/settings_store.h"
#include "window/drag.h"
#include "window/placement.h"
#include "window/twips.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"
#include "window/win32/work_area.h"
#include "window/win32/zorder.h"

namespace panel_win32 {
namespace {

constexpr COLORREF kPanelBlue = 0xFF8080;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kDesignWidth = 2685;
constexpr int kDesignHeight = 1920;
constexpr int kFrameTop = -90;
constexpr int kFrameDesignWidth = 2040;
constexpr int kFrameDesignHeight = 2010;
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT kTimerInterval = 1000;
// The font the drive lines start with, at the size a line has before any is stored.
constexpr char16_t kLineFont[] = u"ＭＳ ゴシック";
constexpr double kLineFontPoints = 9;

// A step of the load sequence that fails is skipped; the sequence goes on.
void Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const rt::Error&) {
  }
}

// A settings text read as the 32-bit number a colour is kept as. A number
// outside 0..0xFFFFFF is no colour: the line refuses it.
COLORREF ColourValue(const rt::Text& text) {
  const std::int32_t value = rt::ToLong(rt::ParseNumber(text));
  if (value < 0 || value > 0xFFFFFF) rt::Raise(rt::ErrorKind::InvalidCall);
  return static_cast<COLORREF>(value);
}

// The drive lines' look: the reset look of the load sequence, changed by what the
// settings hold. A step the settings cannot give is skipped, so the line keeps
// the reset's choice; the frame takes the background only when it is a colour.
struct StartLook final {
  win32::LineStyle look{{rt::Text(kLineFont), false, false, kLineFontPoints}, kWhite, kPanelBlue};
  std::optional<COLORREF> frameBack;

  explicit StartLook(const typSetting& gSetting) {
    if (gSetting.Itar == -1) look.font.italic = true;
    if (gSetting.Bold == -1) look.font.bold = true;
    // A size of 0 or an empty name (nothing stored yet) is refused by the line.
    if (gSetting.Size > 0) look.font.points = gSetting.Size;
    if (!gSetting.Font.empty()) look.font.name = gSetting.Font;
    Attempt([&] { look.fore = ColourValue(gSetting.Fore); });
    Attempt([&] { frameBack = look.back = ColourValue(gSetting.Back); });
  }
};

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

frmMain::frmMain(SettingsStore& settings, std::unique_ptr<platform::DriveSource> drives, MainRequests requests)
    : settings_(settings),
      requests_(std::move(requests)),
      drives_(std::move(drives)),
      panel_({settings.gSetting().Drive, settings.gSetting().Name, settings.gSetting().NameCheck}, *drives_, *this) {
  for (auto& slot : lbl) slot = std::make_unique<LineSlot>(painted_, *this);
}

frmMain::~frmMain() {
  nidTray.Remove();
  // The lines and the frame go with the window.
  for (auto& slot : lbl) slot.reset();
}

bool frmMain::Load() {
  static const HBRUSH panelBlue = ::CreateSolidBrush(kPanelBlue);
  // No task button (a tool window) and no border or title bar (a pop-up).
  if (!Create(L"Spacewarden.frmMain", L"Spacewarden", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, 0, 0, 0, 0,
              nullptr, nullptr, panelBlue)) {
    return false;
  }
  ::SetWindowPos(Handle(), nullptr, 0, 0, Pixels(kDesignWidth), Pixels(kDesignHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(win32::ProgramIcon(16)));
  if (!frm.Create(Handle())) return false;
  ::SetWindowPos(frm.Handle(), nullptr, 0, Pixels(kFrameTop), Pixels(kFrameDesignWidth), Pixels(kFrameDesignHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < kSlotCount; ++i) {
    if (!lbl[static_cast<std::size_t>(i)]->Create(frm.Handle(), i)) return false;
  }
  Form_Load();
  return true;
}

void frmMain::Form_Load() {
  const typSetting& gSetting = settings_.gSetting();
  ::SetTimer(Handle(), kTimer1, kTimerInterval, nullptr);
  // The lines' reset and their stored look in one pass: nothing is drawn between
  // the two, so the reset look is never seen.
  const StartLook start(gSetting);
  look_ = start.look;
  painted_.fore = look_.fore;
  painted_.back = look_.back;
  if (start.frameBack) painted_.frameBack = *start.frameBack;
  RebuildFont();
  for (auto& slot : lbl) {
    slot->SetCaption({});
    ::ShowWindow(slot->Handle(), SW_HIDE);
  }

  Attempt([&] {
    const float top = gSetting.Top.empty() ? 0.0f : rt::ToSingle(rt::ParseNumber(gSetting.Top));
    Move(Left(), top);
  });
  Attempt([&] {
    const float left = gSetting.Left.empty() ? 0.0f : rt::ToSingle(rt::ParseNumber(gSetting.Left));
    Move(left, Top());
  });

  ::ShowWindow(Handle(), SW_SHOWNORMAL);

  const bool front = gSetting.Front == 1;
  requests_.frontMarked(front);
  win32::ApplyFront(Handle(), front);

  S_SetDisk(0);
  // A stored place that no screen holds wholly any more (a monitor unplugged, a
  // lower resolution) is brought onto the nearest work area, now that the
  // window has the size of its lines.
  const RECT rect = WindowRect(Handle());
  const placement::Point onScreen = placement::OnNearestScreen(
      {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}, win32::WorkAreas());
  ::SetWindowPos(Handle(), nullptr, onScreen.x, onScreen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  nidTray.Register(Handle(), win32::ProgramIcon(16));
}

void frmMain::Form_Unload() {
  ::KillTimer(Handle(), kTimer1);
  nidTray.Remove();
  settings_.SaveAtClose(Top(), Left());
  requests_.unloadAll();
}

void frmMain::S_SetDisk(std::int16_t intForce) { panel_.S_SetDisk(intForce); }

void frmMain::S_SetItem() { panel_.S_SetItem(); }

// The check mark, not the record, is the live state the switch goes by.
void frmMain::S_frmFront(bool marked) {
  ::ShowWindow(Handle(), SW_SHOW);
  const bool on = !marked;
  requests_.frontMarked(on);
  win32::ApplyFront(Handle(), on);
  settings_.SwitchFront(on);
}

void frmMain::BringUp() {
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
}

void frmMain::ApplyLook(const win32::LineStyle& look) {
  look_ = look;
  painted_.fore = look.fore;
  painted_.back = look.back;
  painted_.frameBack = look.back;
  RebuildFont();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void frmMain::RebuildFont() {
  lineFont_.Reset(win32::CreateChoiceFont(look_.font, win32::WindowDpi(Handle())));
  painted_.font = lineFont_.Get();
  for (auto& slot : lbl) {
    slot->FitToCaption();
    ::InvalidateRect(slot->Handle(), nullptr, TRUE);
  }
}

// The monitor's dots per inch changed (the window reached another monitor, or
// the user changed the scale): the window takes the place Windows suggests, the
// lines the font at the new dots per inch, and the panel is laid out again.
void frmMain::DpiChanged(const RECT& suggested) {
  ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::SetWindowPos(frm.Handle(), nullptr, 0, Pixels(kFrameTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RebuildFont();
  S_SetItem();
}

double frmMain::TwipsPerPixel() const { return win32::WindowTwipsPerPixel(Handle()); }

int frmMain::Pixels(double twipsFigure) const { return twips::ToPixels(twipsFigure, TwipsPerPixel()); }

float frmMain::Twips(int pixels) const { return static_cast<float>(twips::FromPixels(pixels, TwipsPerPixel())); }

float frmMain::Left() const { return Twips(WindowRect(Handle()).left); }
float frmMain::Top() const { return Twips(WindowRect(Handle()).top); }
float frmMain::Width() const {
  const RECT rect = WindowRect(Handle());
  return Twips(rect.right - rect.left);
}
float frmMain::Height() const {
  const RECT rect = WindowRect(Handle());
  return Twips(rect.bottom - rect.top);
}

void frmMain::Move(float left, float top) {
  const double perPixel = TwipsPerPixel();
  // Windows keeps window coordinates in 16-bit ranges in places; beyond that no
  // screen can hold the window, and the step is not applied.
  constexpr double kLargestCoordinate = 32767;
  if (!(std::fabs(left / perPixel) <= kLargestCoordinate) || !(std::fabs(top / perPixel) <= kLargestCoordinate)) {
    rt::Raise(rt::ErrorKind::Overflow);
  }
  ::SetWindowPos(Handle(), nullptr, twips::ToPixels(left, perPixel), twips::ToPixels(top, perPixel), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::SetCaption(int slot, const rt::Text& caption) { lbl.at(static_cast<std::size_t>(slot))->SetCaption(caption); }

void frmMain::Place(int slot, float top, float left) {
  ::SetWindowPos(lbl.at(static_cast<std::size_t>(slot))->Handle(), nullptr, Pixels(left), Pixels(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::Show(int slot) { ::ShowWindow(lbl.at(static_cast<std::size_t>(slot))->Handle(), SW_SHOWNA); }

float frmMain::Width(int slot) const {
  const RECT rect = WindowRect(lbl.at(static_cast<std::size_t>(slot))->Handle());
  return Twips(rect.right - rect.left);
}

float frmMain::Height(int slot) const {
  const RECT rect = WindowRect(lbl.at(static_cast<std::size_t>(slot))->Handle());
  return Twips(rect.bottom - rect.top);
}

// A window that was wholly on a work area stays on it when its lines grow wider or more.
void frmMain::SizeWindow(float width, float height) {
  const RECT rect = WindowRect(Handle());
  const placement::Rect before{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  const placement::Rect after{rect.left, rect.top, Pixels(width), Pixels(height)};
  const placement::Point to = placement::BackInsideAfterGrowth(before, after, win32::WorkAreas());
  ::SetWindowPos(Handle(), nullptr, to.x, to.y, after.width, after.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::SizeFrame(float width, float height) {
  ::SetWindowPos(frm.Handle(), nullptr, 0, 0, Pixels(width), Pixels(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float frmMain::LineRoom() const { return Twips(win32::WorkAreaOf(Handle()).width) - panel::kBesideLines; }

void frmMain::Pressed(HWND, int button, POINT at) {
  const double perPixel = TwipsPerPixel();
  sngDownX = static_cast<float>(at.x * perPixel);
  sngDownY = static_cast<float>(at.y * perPixel);
  if (button == 2) requests_.menu();
}

// The moves of a drag come in the pressed control's coordinates (it holds the
// pointer), the frame of sngDownX/Y. The window is kept inside the work area of
// the monitor under the pointer, so it can be dragged from one monitor onto another.
void frmMain::Moved(HWND, int buttons, POINT at) {
  const DWORD message = ::GetMessagePos();
  const POINT pointer{static_cast<short>(LOWORD(message)), static_cast<short>(HIWORD(message))};
  const placement::Rect area = win32::WorkAreaUnder(pointer);
  const double perPixel = TwipsPerPixel();
  const drag::Rect screen{Twips(area.left), Twips(area.top), Twips(area.width), Twips(area.height)};
  const drag::Point move{static_cast<float>(at.x * perPixel), static_cast<float>(at.y * perPixel)};
  const drag::Position to = drag::MoveForm({Left(), Top(), Width(), Height()}, screen, {sngDownX, sngDownY}, move, buttons);
  Attempt([&] { Move(to.left, to.top); });
}

void frmMain::LineDoubleClicked() { requests_.options(); }

LRESULT frmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (nidTray.Handle(message, wParam, lParam)) {
    case tray::Action::ShowWindow:
      BringUp();
      return 0;
    case tray::Action::OpenMenu:
      requests_.menu();
      return 0;
    case tray::Action::None:
      break;
  }
  switch (message) {
    case WM_TIMER:
      if (wParam == kTimer1) S_SetDisk(0);
      return 0;
    case WM_DPICHANGED:
      DpiChanged(*reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends once this returns: the close sequence runs now.
      if (wParam != FALSE && !unloaded_) {
        unloaded_ = true;
        Form_Unload();
      }
      return 0;
    case WM_CLOSE:
      if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
      }
      return 0;
    case WM_DESTROY:
      ::KillTimer(Handle(), kTimer1);
      nidTray.Remove();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace panel_win32
