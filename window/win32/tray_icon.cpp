#include "window/win32/tray_icon.h"

#include <shellapi.h>

#include <cwchar>

namespace win32 {
namespace {

constexpr UINT kIconId = 1;

}  // namespace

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
  if (taskbarCreated_ == 0) taskbarCreated_ = ::RegisterWindowMessageW(L"TaskbarCreated");
  NOTIFYICONDATAW record = Record();
  registered_ = ::Shell_NotifyIconW(NIM_ADD, &record) != FALSE;
}

void TrayIcon::Remove() {
  if (registered_) {
    NOTIFYICONDATAW record = Record();
    ::Shell_NotifyIconW(NIM_DELETE, &record);
    registered_ = false;
  }
  // A notification area made after this knows no icon of ours and gets none.
  owner_ = nullptr;
}

tray::Action TrayIcon::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kCallbackMessage && wParam == kIconId) {
    return tray::ActionFor(static_cast<std::int32_t>(LOWORD(lParam)));
  }
  if (taskbarCreated_ != 0 && message == taskbarCreated_ && owner_ != nullptr) {
    // The new notification area knows no icon of ours, registered or not before.
    Register(owner_, icon_);
  }
  return tray::Action::None;
}

}  // namespace win32
