#pragma once
// Scoped owners of the Windows resources the front end draws with: each gives
// back what it holds when it goes, so no path forgets a DeleteObject, a
// ReleaseDC or the font selected back out of a device context.

#include "window/win32/windows_api.h"

namespace window::win32 {

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DestroyIconHandle {
  void operator()(HICON icon) const { ::DestroyIcon(icon); }
};

// A GDI object (a font, a brush), or an icon the program made, that is given
// back with its owner or when replaced.
template <typename Object, typename GiveBack = DeleteGdiObject>
class OwnedGdi final {
 public:
  OwnedGdi() = default;
  explicit OwnedGdi(Object object) : object_(object) {}
  OwnedGdi(const OwnedGdi&) = delete;
  OwnedGdi& operator=(const OwnedGdi&) = delete;
  ~OwnedGdi() { Reset(nullptr); }

  void Reset(Object object) {
    if (object_ != nullptr) GiveBack()(object_);
    object_ = object;
  }
  Object Get() const { return object_; }

 private:
  Object object_ = nullptr;
};

using OwnedFont = OwnedGdi<HFONT>;
using OwnedBrush = OwnedGdi<HBRUSH>;
using OwnedPen = OwnedGdi<HPEN>;
using OwnedIcon = OwnedGdi<HICON, DestroyIconHandle>;

// A memory device context like the screen's, deleted with its owner: to draw
// a bitmap in, or to measure text in without a window's (which under Wine
// costs the window's visible region from the server).
class MemoryDc final {
 public:
  MemoryDc() : dc_(::CreateCompatibleDC(nullptr)) {}
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  ~MemoryDc() {
    if (dc_ != nullptr) ::DeleteDC(dc_);
  }

  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// The device context of a window's client area (of the screen for none),
// released with its owner.
class WindowDc final {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context for as long as its owner lives;
// the object selected before comes back with its end.
class SelectedObject final {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (previous_ != nullptr) ::SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Fills `area` with `colour` (0x00BBGGRR, a COLORREF's own order).
inline void FillWith(HDC dc, const RECT& area, COLORREF colour) {
  const OwnedBrush brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &area, brush.Get());
}

}  // namespace window::win32
