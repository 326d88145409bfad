#include "dialogs/win32/frmVer.h"

#include <string>

#include "dialogs/about_texts.h"
#include "dialogs/win32/twips_controls.h"
#include "platform/messagebox.h"
#include "platform/win32/shell_open.h"
#include "platform/win32/wide_text.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"

namespace dialogs_win32 {
namespace {

constexpr COLORREF kLinkBlue = 0xFF0000;  // 0x00BBGGRR
constexpr int kOkId = IDOK;
constexpr int kLinkId = 201;

rt::Text WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, text.data(), length + 1);
  return platform::FromWide(std::wstring_view(text.data(), static_cast<std::size_t>(copied)));
}

void SetAutoSizedText(HWND label, const rt::Text& text) {
  ::SetWindowTextW(label, platform::Wide(text));
  FitToText(label);
}

}  // namespace

bool frmVer::Load() {
  // A fixed border with a close button and no minimise or maximise button; a
  // tool window, so it has no task button.
  if (!Create(L"Spacewarden.frmVer", L"バージョン情報", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW,
              CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, ::GetSysColorBrush(COLOR_BTNFACE))) {
    return false;
  }
  const unsigned dpi = win32::WindowDpi(Handle());
  designFont_.Reset(win32::CreateChoiceFont(DesignFont(), dpi));
  LOGFONTW link = win32::LogFontOf(DesignFont(), dpi);
  link.lfUnderline = TRUE;
  link.lfCharSet = SHIFTJIS_CHARSET;
  linkFont_.Reset(::CreateFontIndirectW(&link));

  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(win32::ProgramIcon(16)));
  const HWND image = AddControl(Handle(), L"STATIC", {}, SS_ICON, {525, 525, 480, 480}, 200, nullptr);
  ::SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(win32::ProgramIcon(32)), 0);
  lblTitle = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX, {1620, 315, 1560, 180}, 0, designFont_.Get());
  lblCopy = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX, {1620, 675, 1755, 180}, 0, designFont_.Get());
  lblAdo = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, {1620, 1050, 2250, 180}, kLinkId,
                      linkFont_.Get());
  AddControl(Handle(), L"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {4935, 315, 1470, 315}, kOkId,
             designFont_.Get());
  SizeAndCentre(Handle(), 6720, 1545);
  Form_Load();
  return true;
}

void frmVer::Form_Load() {
  SetAutoSizedText(lblTitle, dialogs::AboutTitle());
  SetAutoSizedText(lblAdo, dialogs::HomePageAddress());
  SetAutoSizedText(lblCopy, dialogs::CopyrightLine());
}

void frmVer::PopupMenu() {
  POINT at{};
  ::GetCursorPos(&at);
  switch (Menu.Popup(Handle(), at)) {
    case MenuCommand::Front:
      commands_.front(Menu.FrontMarked());
      break;
    case MenuCommand::Names:
      Menu.MarkNames(!Menu.NamesMarked());
      commands_.names(Menu.NamesMarked());
      break;
    case MenuCommand::About:
      ShowAbout();
      break;
    case MenuCommand::Options:
      commands_.options();
      break;
    case MenuCommand::Exit:
      commands_.exit();
      break;
    case MenuCommand::None:
      break;
  }
}

void frmVer::ShowAbout() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
}

// When nothing can open the address, the box says so and shows the address for
// the user to copy.
void frmVer::lblAdo_Click() {
  const rt::Text address = WindowText(lblAdo);
  if (!platform::ShellOpen(Handle(), address)) {
    platform::ShowMessage(dialogs::LinkNotOpenedMessage(address), platform::MessageIcon::None);
  }
}

LRESULT frmVer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kOkId && HIWORD(wParam) == BN_CLICKED) {
        ::ShowWindow(Handle(), SW_HIDE);
      } else if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == STN_CLICKED) {
        lblAdo_Click();
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == lblAdo) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, kLinkBlue);
        ::SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == lblAdo) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace dialogs_win32
