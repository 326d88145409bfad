/*
 * One native window serves as both the About box and the hidden owner of the context menu. PopUp
 * runs the menu and hands the chosen command to the menu core, while OK, Esc and clicks on the
 * link go to the About core. The cores act on the window through the view methods. Hiding the box
 * keeps the window and its menu for the next use; destroying it ends both and runs the `unloaded`
 * callback.
 */
#include "dialogs/win32/frmVer.h"

#include <string>
#include <utility>

#include "dialogs/about_design.h"
#include "dialogs/win32/twips_controls.h"
#include "platform/win32/shell_open.h"
#include "platform/win32/wide_text.h"
#include "window/twips.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"

namespace dialogs::win32 {
namespace {

constexpr int kIconId = 200;
constexpr int kLinkId = 201;

TwipsRect Box(const dialogs::OptionBoxDesign& box) { return {box.left, box.top, box.width, box.height}; }

// The text has to be set first, since the label is then sized to the text it holds.
void SetAutoSizedText(HWND label, const rt::Text& text) {
  ::SetWindowTextW(label, platform::Wide(text));
  FitToText(label);
}

}  // namespace

// Both cores are kept by reference and must outlive the window.
frmVer::frmVer(dialogs::Menu& menu, dialogs::About& about, std::function<void()> unloaded)
    : menu_(menu), about_(about), unloaded_(std::move(unloaded)) {}

bool frmVer::Create(HWND panel) {
  // A fixed border with a close button and no minimise or maximise button; an
  // owned window, so it has no task button.
  if (!NativeWindow::Create(L"Spacewarden.frmVer", platform::Wide(dialogs::kAboutCaption),
                            WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, panel, nullptr,
                            ::GetSysColorBrush(COLOR_BTNFACE))) {
    return false;
  }
  const unsigned dpi = window::win32::WindowDpi(Handle());
  designFont_.Reset(window::win32::CreateFontOf(DesignFont(), dpi));
  // Underline and character set must be in the description before the font is made, so the link's
  // font is built from a LOGFONTW of the design font.
  LOGFONTW link = window::win32::LogFontOf(DesignFont(), dpi);
  link.lfUnderline = TRUE;
  link.lfCharSet = SHIFTJIS_CHARSET;
  linkFont_.Reset(::CreateFontIndirectW(&link));

  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(16)));
  const HWND image = AddControl(Handle(), L"STATIC", {}, SS_ICON, Box(dialogs::kAboutIcon), kIconId, nullptr);
  // The icon drawn at the box's size for this window's dpi (48 pixels at 144 dpi),
  // not scaled up from a smaller one.
  const int iconSide = window::twips::ToPixels(dialogs::kAboutIcon.width, window::win32::WindowTwipsPerPixel(Handle()));
  ::SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(window::win32::ProgramIcon(iconSide)), 0);
  const HFONT font = designFont_.Get();
  // The three labels start empty and get their text, and with it their final size, from SetTitle,
  // SetCopyright and SetAddress.
  lblTitle = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX, Box(dialogs::kAboutTitle), 0, font);
  lblCopy = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX, Box(dialogs::kAboutCopyright), 0, font);
  // SS_NOTIFY makes a static control report clicks and take the mouse. Without it, neither
  // STN_CLICKED nor the hand cursor in OnMessage would work.
  lblAdo = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX | SS_NOTIFY, Box(dialogs::kAboutAddress), kLinkId,
                      linkFont_.Get());
  AddControl(Handle(), L"BUTTON", dialogs::kAboutOkButton.caption, BS_DEFPUSHBUTTON | WS_TABSTOP,
             Box(dialogs::kAboutOkButton.box), IDOK, font);
  SizeAndCentre(Handle(), dialogs::kAboutWidth, dialogs::kAboutHeight);
  return true;
}

void frmVer::SetChecked(dialogs::MenuEntry entry, bool on) {
  // Marks for other entries are dropped: the drive-names entry is not in the Windows menu, so it
  // has no check mark to set.
  if (entry == dialogs::MenuEntry::menFront) Menu.MarkFront(on);
}

// The menu belongs to this hidden window, which gets its commands.
void frmVer::PopUp(panel::MenuPlace place) {
  POINT at{};
  RECT owner{};
  // With AtPanel the menu opens at the owner's top-left corner: a panel at 100, 40 gives a menu at
  // 100, 40. If there is no owner or its rectangle cannot be read, the mouse position is used, as
  // for any other place.
  if (place == panel::MenuPlace::AtPanel && ::GetWindowRect(::GetWindow(Handle(), GW_OWNER), &owner)) {
    at = {owner.left, owner.top};
  } else {
    ::GetCursorPos(&at);
  }
  // Popup returns once the menu is gone. A dismissed menu is passed on too, as None, so Choose
  // runs after each pop-up.
  menu_.Choose(Menu.Popup(Handle(), at));
}

void frmVer::SetTitle(const rt::Text& text) { SetAutoSizedText(lblTitle, text); }
void frmVer::SetCopyright(const rt::Text& text) { SetAutoSizedText(lblCopy, text); }
void frmVer::SetAddress(const rt::Text& text) { SetAutoSizedText(lblAdo, text); }

// Read back from the label, as this class keeps no other copy of the address.
rt::Text frmVer::Address() const { return ControlText(lblAdo); }

bool frmVer::OpenAddress(const rt::Text& address) { return platform::ShellOpen(Handle(), address); }

void frmVer::ShowBox() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
}

// The window is only hidden, so its handle remains valid as the menu's owner.
void frmVer::HideBox() { ::ShowWindow(Handle(), SW_HIDE); }

void frmVer::Close() {
  if (Handle() != nullptr) ::DestroyWindow(Handle());
}

void frmVer::Destroyed() { unloaded_(); }

LRESULT frmVer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // OK, Return and Esc (the dialog manager's IDCANCEL) hide the box.
      if ((LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && HIWORD(wParam) == BN_CLICKED) {
        about_.btnEnd_Click();
      } else if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == STN_CLICKED) {
        about_.lblAdo_Click();
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == lblAdo) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, dialogs::kAboutLinkFore);
        ::SetBkMode(dc, TRANSPARENT);
        // A system brush in the window's own background colour, so the link shows no box around
        // it. The system owns it, and it must not be deleted.
        return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_SETCURSOR:
      // wParam is the control under the mouse, so only the link gets the hand.
      if (reinterpret_cast<HWND>(wParam) == lblAdo) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the handling here; the default would go on to set the ordinary cursor again.
        return TRUE;
      }
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace dialogs::win32
