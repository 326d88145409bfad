#pragma once
// frmVer on Windows: the hidden window that carries the context menu (class
// "Spacewarden.frmVer"), which is the About box when it is shown: the icon, the
// title with the version, the copyright line, the home-page link and OK. Its
// input goes to the menu's and the About box's sequences.

#include <functional>

#include "dialogs/about.h"
#include "dialogs/menu.h"
#include "dialogs/win32/context_menu.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"
#include "window/win32/windows_api.h"

namespace dialogs::win32 {

class frmVer final : public window::win32::NativeWindow, public dialogs::MenuWindowView {
 public:
  // `unloaded` runs once the window is gone, whatever closed it.
  frmVer(dialogs::Menu& menu, dialogs::About& about, std::function<void()> unloaded);

  // Makes the window, hidden, owned by `panel` so that it stands above it even
  // when the panel stays on top. False when the system gave no window.
  bool Create(HWND panel);

  // dialogs::MenuView
  void SetChecked(dialogs::MenuEntry entry, bool on) override;
  void PopUp(panel::MenuPlace place) override;
  // dialogs::AboutView
  void SetTitle(const rt::Text& text) override;
  void SetCopyright(const rt::Text& text) override;
  void SetAddress(const rt::Text& text) override;
  rt::Text Address() const override;
  bool OpenAddress(const rt::Text& address) override;
  void ShowBox() override;
  void HideBox() override;
  // dialogs::MenuWindowView
  void Close() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Destroyed() override;

  dialogs::Menu& menu_;
  dialogs::About& about_;
  std::function<void()> unloaded_;
  ContextMenu Menu;
  window::win32::OwnedFont designFont_;
  window::win32::OwnedFont linkFont_;
  HWND lblTitle = nullptr;
  HWND lblCopy = nullptr;
  HWND lblAdo = nullptr;
};

}  // namespace dialogs::win32
