/*
 * Adds, removes and re-adds one notification-area icon through Shell_NotifyIconW. The owner and
 * icon are kept from Register(), so that Record() can describe the same icon for each call and
 * RegisterAgain() can repeat the registration.
 */
#include "window/win32/tray_icon.h"

#include <cwchar>

namespace window::win32 {
namespace {

constexpr UINT kIconId = 1;

}  // namespace

// The system gives every program the same number for this string, so Explorer's broadcast can be
// recognised.
TrayIcon::TrayIcon() : taskbarCreated_(::RegisterWindowMessageW(L"TaskbarCreated")) {}

NOTIFYICONDATAW TrayIcon::Record() const {
  NOTIFYICONDATAW record{};
  record.cbSize = sizeof record;
  record.hWnd = owner_;
  record.uID = kIconId;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = kCallbackMessage;
  record.hIcon = icon_;
  std::wcsncpy(record.szTip, L"Spacewarden", sizeof record.szTip / sizeof record.szTip[0] - 1);
  return record;
}

void TrayIcon::Register(HWND owner, HICON icon) {
  owner_ = owner;
  icon_ = icon;
  NOTIFYICONDATAW record = Record();
  registered_ = ::Shell_NotifyIconW(NIM_ADD, &record) != FALSE;
}

void TrayIcon::Remove() {
  if (registered_) {
    NOTIFYICONDATAW record = Record();
    ::Shell_NotifyIconW(NIM_DELETE, &record);
    registered_ = false;
  }
  // Cleared after the deletion, as Record() reads it; null then keeps RegisterAgain() from
  // bringing the icon back.
  owner_ = nullptr;
}

void TrayIcon::ShowBalloon(const wchar_t* text) {
  if (!registered_) return;
  NOTIFYICONDATAW record = Record();
  // Without the other flags the shell leaves the message, icon and tip as they are.
  record.uFlags = NIF_INFO;
  std::wcsncpy(record.szInfoTitle, L"Spacewarden", sizeof record.szInfoTitle / sizeof record.szInfoTitle[0] - 1);
  std::wcsncpy(record.szInfo, text, sizeof record.szInfo / sizeof record.szInfo[0] - 1);
  record.dwInfoFlags = NIIF_WARNING;
  ::Shell_NotifyIconW(NIM_MODIFY, &record);
}

bool TrayIcon::IsOurs(WPARAM wParam) { return wParam == kIconId; }

// The new notification area knows no icon of ours, whether the last
// registration was taken or refused.
void TrayIcon::RegisterAgain() {
  if (owner_ != nullptr) Register(owner_, icon_);
}

}  // namespace window::win32
