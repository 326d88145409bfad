/*
 * Ties a window handle to the C++ object that handles its messages. Create() passes the object as
 * the creation parameter, and Procedure() stores it in the window's user data at WM_NCCREATE and
 * forwards messages to its OnMessage(). The link is cut at WM_NCDESTROY or in the destructor,
 * whichever comes first.
 */
#include "window/win32/native_window.h"

namespace window::win32 {

HINSTANCE ProgramModule() { return ::GetModuleHandleW(nullptr); }

NativeWindow::~NativeWindow() {
  if (hwnd_ != nullptr) {
    // The object goes first: the window's last messages must not reach it.
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

bool NativeWindow::Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                          int width, int height, HWND parent, HMENU idOrMenu, HBRUSH background, UINT classStyle) {
  WNDCLASSEXW windowClass{};
  // A class already registered is reused as it is, so background and classStyle count only on the
  // first creation under that name.
  if (!::GetClassInfoExW(ProgramModule(), className, &windowClass)) {
    windowClass = WNDCLASSEXW{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS | classStyle;
    windowClass.lpfnWndProc = &NativeWindow::Procedure;
    windowClass.hInstance = ProgramModule();
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (::RegisterClassExW(&windowClass) == 0) return false;
  }
  return ::CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, idOrMenu, ProgramModule(),
                           this) != nullptr;
}

LRESULT NativeWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) { return Default(message, wParam, lParam); }

LRESULT CALLBACK NativeWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<NativeWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages can arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, or after the destructor has
  // cleared the link.
  if (self == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    const LRESULT result = self->OnMessage(message, wParam, lParam);
    // Cleared only after OnMessage(), because Default() still needs the handle there.
    self->hwnd_ = nullptr;
    self->Destroyed();
    // The result was taken beforehand, so self is not touched once Destroyed() has run.
    return result;
  }
  return self->OnMessage(message, wParam, lParam);
}

}  // namespace window::win32
