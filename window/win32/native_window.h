#pragma once
// A window of the program and the C++ object that handles its messages: the
// object registers its class once, creates the window with itself as the
// creation parameter and gets every message of that window from then on.

#include "window/win32/windows_api.h"

namespace window::win32 {

class NativeWindow {
 public:
  NativeWindow() = default;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  // Destroys the window if it still exists.
  virtual ~NativeWindow();

  HWND Handle() const { return hwnd_; }

 protected:
  // Registers `className` (once per process, with the class styles
  // `classStyle` beside double-clicks) and creates the window. False when the
  // system refused; Handle() is then null.
  bool Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width,
              int height, HWND parent, HMENU idOrMenu, HBRUSH background = nullptr, UINT classStyle = 0);

  // The window's messages; what is not handled goes to DefWindowProcW.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called once the window is destroyed, its handle already gone.
  virtual void Destroyed() {}

  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::DefWindowProcW(hwnd_, message, wParam, lParam);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

// The program's own module, which holds its classes and resources.
HINSTANCE ProgramModule();

}  // namespace window::win32
