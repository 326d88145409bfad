#include "panel/win32/frmMain.h"

#include <commctrl.h>
#include <dbt.h>

#include <cmath>

#include "panel/drive_layout.h"
#include "panel/panel_design.h"
#include "platform/win32/wide_text.h"
#include "runtime/error.h"
#include "window/placement.h"
#include "window/twips.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"
#include "window/win32/work_area.h"
#include "window/win32/zorder.h"

namespace panel::win32 {
namespace {

// Shift 1, Ctrl 2, Alt 4, as the keyboard holds them now.
int KeyboardShift() {
  const auto down = [](int key) { return (::GetKeyState(key) & 0x8000) != 0; };
  return (down(VK_SHIFT) ? 1 : 0) | (down(VK_CONTROL) ? 2 : 0) | (down(VK_MENU) ? 4 : 0);
}

// Timer1's tick, posted by the drives' reader from its own thread.
constexpr UINT kTimer1Tick = WM_APP + 3;
constexpr UINT kBringUpRequested = WM_APP + 4;
// Windows keeps window coordinates in 16-bit ranges in places; a window beyond
// them cannot be placed.
constexpr double kLargestCoordinate = 32767;

RECT WindowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

window::placement::Rect PlacementRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

frmMain::frmMain(panel::MainWindow& core) : core_(core) {
  PanelMouse& mouse = *this;
  for (auto& slot : lbl) slot = std::make_unique<LineSlot>(painted_, mouse);
}

frmMain::~frmMain() {
  nidTray.Remove();
  // The lines go before the window that holds them.
  for (auto& slot : lbl) slot.reset();
}

bool frmMain::Create() {
  static const HBRUSH panelBlue = ::CreateSolidBrush(panel::kPanelBack);
  // No task button (a tool window) and no border or title bar (a pop-up).
  if (!NativeWindow::Create(L"Spacewarden.frmMain", platform::Wide(panel::kWindowCaption), WS_POPUP | WS_CLIPCHILDREN,
                            WS_EX_TOOLWINDOW, 0, 0, 0, 0, nullptr, nullptr, panelBlue)) {
    return false;
  }
  ::SetWindowPos(Handle(), nullptr, 0, 0, Pixels(panel::kDesignWidth), Pixels(panel::kDesignHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(16)));
  if (!frm.Create(Handle())) return false;
  ::SetWindowPos(frm.Handle(), nullptr, 0, Pixels(panel::kFrameTop), Pixels(panel::kFrameDesignWidth),
                 Pixels(panel::kFrameDesignHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < panel::kSlotCount; ++i) {
    if (!lbl[static_cast<std::size_t>(i)]->Create(frm.Handle(), i)) return false;
  }
  // Without the tooltip control the lines go without tips.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                            0, Handle(), nullptr, nullptr, nullptr);
  RebuildFont();
  return true;
}

double frmMain::TwipsPerPixel() const { return window::win32::WindowTwipsPerPixel(Handle()); }

int frmMain::Pixels(double twipsFigure) const { return window::twips::ToPixels(twipsFigure, TwipsPerPixel()); }

float frmMain::Twips(int pixels) const {
  return static_cast<float>(window::twips::FromPixels(pixels, TwipsPerPixel()));
}

window::drag::Rect frmMain::Bounds() const {
  const RECT rect = WindowRect(Handle());
  const window::twips::Position at = kept_.At(rect.left, rect.top, TwipsPerPixel());
  return {at.left, at.top, Twips(rect.right - rect.left), Twips(rect.bottom - rect.top)};
}

void frmMain::Move(float left, float top) {
  const double perPixel = TwipsPerPixel();
  if (!(std::fabs(left / perPixel) <= kLargestCoordinate) || !(std::fabs(top / perPixel) <= kLargestCoordinate)) {
    rt::Raise(rt::ErrorKind::Overflow);
  }
  const int x = window::twips::ToPixels(left, perPixel);
  const int y = window::twips::ToPixels(top, perPixel);
  ::SetWindowPos(Handle(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  kept_.Keep({left, top}, x, y, perPixel);
}

void frmMain::Show() { ::ShowWindow(Handle(), SW_SHOWNORMAL); }

// Brought up with the keyboard's focus, so that the Menu key reaches it.
void frmMain::RequestBringUp(HWND window) { ::PostMessageW(window, kBringUpRequested, 0, 0); }

void frmMain::BringUp() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::BringWindowToTop(Handle());
  ::SetForegroundWindow(Handle());
  ::SetFocus(Handle());
}

void frmMain::Hide() { ::ShowWindow(Handle(), SW_HIDE); }

// Every close runs the close sequence once, then the window goes.
void frmMain::Close() {
  if (closing_ || Handle() == nullptr) return;
  closing_ = true;
  core_.Form_Unload();
  ::DestroyWindow(Handle());
}

void frmMain::SetZOrder(panel::ZOrder order) {
  switch (order) {
    case panel::ZOrder::Topmost:
      window::win32::SetZOrder(Handle(), window::win32::ZOrder::Topmost);
      break;
    case panel::ZOrder::Bottom:
      window::win32::SetZOrder(Handle(), window::win32::ZOrder::Bottom);
      break;
    case panel::ZOrder::Top:
      window::win32::SetZOrder(Handle(), window::win32::ZOrder::Top);
      break;
  }
}

void frmMain::ResetLines() {
  for (auto& slot : lbl) {
    slot->SetCaption({});
    ::ShowWindow(slot->Handle(), SW_HIDE);
  }
}

void frmMain::ApplyLook(const panel::LineLook& look) {
  // A font without a name or size keeps the one the lines have.
  if (!look.font.empty()) font_.name = look.font;
  if (look.size > 0) font_.points = look.size;
  font_.bold = look.bold;
  font_.italic = look.italic;
  painted_.fore = look.fore;
  painted_.back = look.back;
  RebuildFont();
}

// Every line carries the same look; a name or size it refused is not in it.
panel::LineLook frmMain::FirstLineLook() const {
  return {font_.name, font_.bold, font_.italic, font_.points, painted_.fore, painted_.back};
}

void frmMain::SetFrameBackColor(std::uint32_t bgr) {
  painted_.frameBack = bgr;
  ::InvalidateRect(frm.Handle(), nullptr, TRUE);
}

std::optional<window::drag::Rect> frmMain::AreaUnderPointer() const {
  const DWORD position = ::GetMessagePos();
  const POINT pointer{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  const window::placement::Rect area = monitors_.WorkAreaUnder(pointer);
  return window::drag::Rect{Twips(area.left), Twips(area.top), Twips(area.width), Twips(area.height)};
}

void frmMain::KeepOnNearestScreen() {
  const window::placement::Point to =
      window::placement::OnNearestScreen(PlacementRect(WindowRect(Handle())), monitors_.WorkAreas());
  ::SetWindowPos(Handle(), nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::AddTrayIcon() { nidTray.Register(Handle(), window::win32::ProgramIcon(16)); }

void frmMain::RemoveTrayIcon() { nidTray.Remove(); }

// A level's badged picture is made once: the badges' colours are the design's.
// A normal level (or a picture the system did not make) shows the program's icon.
void frmMain::ShowTrayState(const panel::TrayState& state) {
  window::win32::OwnedIcon& badged = trayPictures_.at(static_cast<std::size_t>(state.worst));
  if (badged.Get() == nullptr) badged.Reset(BadgedProgramIcon(state.worst, 16));
  const HICON picture = badged.Get() != nullptr ? badged.Get() : window::win32::ProgramIcon(16);
  nidTray.SetLook(picture, platform::Wide(state.tip));
}

// The icon has one balloon: a new notice takes the place of the one shown. A
// balloon has no buttons of its own: it tells what the trash keeps.
void frmMain::ShowNotice(const panel::Notice& notice) {
  balloonDrive_ = notice.drive;
  const std::wstring wide(notice.text.begin(), notice.text.end());
  nidTray.ShowBalloon(wide.c_str(), notice.level == warnings::SpaceLevel::Critical);
}

bool frmMain::Confirm(const rt::Text& question) {
  return ::MessageBoxW(Handle(), platform::Wide(question), platform::Wide(panel::kWindowCaption),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// A tick posted after the window has gone finds no window and is dropped.
std::function<void()> frmMain::StartTimer() {
  return [window = Handle()] { ::PostMessageW(window, kTimer1Tick, 0, 0); };
}

void frmMain::RebuildFont() {
  lineFont_.Reset(window::win32::CreateFontOf(font_, window::win32::WindowDpi(Handle())));
  painted_.font = lineFont_.Get();
  for (auto& slot : lbl) {
    slot->FitToCaption();
    ::InvalidateRect(slot->Handle(), nullptr, TRUE);
  }
}

// The monitor's dots per inch changed (the window reached another monitor, or
// the user changed the scale): the window takes the place Windows suggests, the
// lines the font at the new dots per inch, and the panel is laid out again and
// kept on the work areas.
void frmMain::DpiChanged(const RECT& suggested) {
  ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ::SetWindowPos(frm.Handle(), nullptr, 0, Pixels(panel::kFrameTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RebuildFont();
  core_.ScreensChanged();
}

void frmMain::SetCaption(int slot, const rt::Text& caption) {
  lbl.at(static_cast<std::size_t>(slot))->SetCaption(caption);
}

// A line, the frame or the window that already has its place and size is left
// alone: under Wine each SetWindowPos is a round trip to the server and a
// message to the window, even when nothing moves.
void frmMain::Place(int slot, float top, float left) {
  const HWND line = lbl.at(static_cast<std::size_t>(slot))->Handle();
  const RECT now = WindowRect(line);
  POINT at{now.left, now.top};
  ::ScreenToClient(frm.Handle(), &at);
  const int x = Pixels(left);
  const int y = Pixels(top);
  if (at.x == x && at.y == y) return;
  ::SetWindowPos(line, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::SetLevel(int slot, warnings::SpaceLevel level) {
  lbl.at(static_cast<std::size_t>(slot))->SetLevel(level);
}

// A line gets its tool in the tooltip control with its first tip and loses it with its last.
void frmMain::SetTip(int slot, const rt::Text& tip) {
  rt::Text& shown = tipTexts_.at(static_cast<std::size_t>(slot));
  if (tips_ == nullptr || tip == shown) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(lbl.at(static_cast<std::size_t>(slot))->Handle());
  const bool had = !shown.empty();
  shown = tip;
  std::wstring text(shown.begin(), shown.end());
  tool.lpszText = text.data();
  if (shown.empty()) {
    ::SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    ::SendMessageW(tips_, had ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void frmMain::Show(int slot) {
  const HWND line = lbl.at(static_cast<std::size_t>(slot))->Handle();
  if ((::GetWindowLongPtrW(line, GWL_STYLE) & WS_VISIBLE) == 0) ::ShowWindow(line, SW_SHOWNA);
}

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
  const window::placement::Rect before = PlacementRect(WindowRect(Handle()));
  const window::placement::Rect after{before.left, before.top, Pixels(width), Pixels(height)};
  const window::placement::Point to = window::placement::BackInsideAfterGrowth(before, after, monitors_.WorkAreas());
  if (to.x == before.left && to.y == before.top && after.width == before.width && after.height == before.height) return;
  ::SetWindowPos(Handle(), nullptr, to.x, to.y, after.width, after.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void frmMain::SizeFrame(float width, float height) {
  const RECT now = WindowRect(frm.Handle());
  if (now.right - now.left == Pixels(width) && now.bottom - now.top == Pixels(height)) return;
  ::SetWindowPos(frm.Handle(), nullptr, 0, 0, Pixels(width), Pixels(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

float frmMain::LineRoom() const { return Twips(monitors_.WorkAreaOf(Handle()).width) - panel::kBesideLines; }

int frmMain::SlotIndex(HWND control) const {
  for (std::size_t i = 0; i < lbl.size(); ++i) {
    if (lbl[i]->Handle() == control) return static_cast<int>(i);
  }
  return -1;
}

void frmMain::Pressed(HWND control, int button, int shift, POINT at) {
  const double perPixel = TwipsPerPixel();
  const auto x = static_cast<float>(at.x * perPixel);
  const auto y = static_cast<float>(at.y * perPixel);
  const int index = SlotIndex(control);
  if (index < 0) {
    core_.frm_MouseDown(button, shift, x, y);
  } else {
    core_.lbl_MouseDown(index, button, shift, x, y);
  }
}

// The moves of a drag come in the pressed control's coordinates: it holds the pointer.
void frmMain::Moved(HWND control, int buttons, int shift, POINT at) {
  const double perPixel = TwipsPerPixel();
  const auto x = static_cast<float>(at.x * perPixel);
  const auto y = static_cast<float>(at.y * perPixel);
  const int index = SlotIndex(control);
  try {
    if (index < 0) {
      core_.frm_MouseMove(buttons, shift, x, y);
    } else {
      core_.lbl_MouseMove(index, buttons, shift, x, y);
    }
  } catch (const rt::Error&) {
    // A place no window can take is not taken; the window stays.
  }
}

void frmMain::DoubleClicked(HWND control, POINT at) {
  const int index = SlotIndex(control);
  if (index < 0) {
    const double perPixel = TwipsPerPixel();
    core_.frm_DblClick(static_cast<float>(at.x * perPixel), static_cast<float>(at.y * perPixel));
  } else {
    core_.lbl_DblClick(index);
  }
}

LRESULT frmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == window::win32::TrayIcon::kCallbackMessage) {
    if (!nidTray.IsOurs(wParam)) return 0;
    // A click on the warning's balloon is a click on the notice of the drive it warned of.
    if (LOWORD(lParam) == NIN_BALLOONUSERCLICK) {
      core_.NoticeClicked(balloonDrive_);
    } else {
      core_.TrayMessage(static_cast<std::int32_t>(LOWORD(lParam)));
    }
    return 0;
  }
  if (nidTray.IsTaskbarCreated(message)) {
    nidTray.RegisterAgain();
    return 0;
  }
  switch (message) {
    case kTimer1Tick:
      core_.Timer1_Timer();
      return 0;
    case kBringUpRequested:
      core_.BringUp();
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // The Menu key and Shift+F10 (a system key) go to the core; what it
      // does not answer keeps the system's meaning.
      if (wParam == VK_APPS || wParam == VK_F10) {
        core_.frm_KeyDown(static_cast<int>(wParam), KeyboardShift());
        return 0;
      }
      return Default(message, wParam, lParam);
    case WM_DPICHANGED:
      monitors_.Forget();
      DpiChanged(*reinterpret_cast<const RECT*>(lParam));
      return 0;
    // A monitor added or removed, a resolution changed, the taskbar moved or
    // resized: the lines get the new room and the window the new work areas.
    case WM_DISPLAYCHANGE:
      monitors_.Forget();
      core_.ScreensChanged();
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) {
        monitors_.Forget();
        core_.ScreensChanged();
      }
      return Default(message, wParam, lParam);
    // A drive came or went (a medium, a stick, a mapped share): the drives'
    // next round lists them again.
    case WM_DEVICECHANGE:
      if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) core_.DrivesChanged();
      return TRUE;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends once this returns: the close sequence runs now.
      if (wParam != FALSE) Close();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      nidTray.Remove();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace panel::win32
