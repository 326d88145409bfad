// The installer test's driver, run under Wine beside the installer and the
// installed widget:
//   widget_window SECONDS           ends with 0 as soon as a widget's main window
//                                   (its class and title) is shown, with 1 when
//                                   none is within SECONDS;
//   widget_window --captions SECONDS NEXT  waits as long for the installer's page
//                                   whose button 1 reads NEXT (as drawn, without
//                                   the access key's ampersand) and ends with 0
//                                   when the caption of each of its buttons fits
//                                   inside the button, with 1 naming the first
//                                   that does not.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// The font NSIS gives a Japanese installer's pages: ＭＳ Ｐゴシック, 9 points.
HFONT InstallerFont(HWND window) {
  LOGFONTW look{};
  look.lfHeight = -MulDiv(9, static_cast<int>(GetDpiForWindow(window)), 72);
  look.lfCharSet = SHIFTJIS_CHARSET;
  wcscpy(look.lfFaceName, L"ＭＳ Ｐゴシック");
  return CreateFontIndirectW(&look);
}

// The button's caption as drawn: an ampersand marks the access key and takes no room.
std::wstring DrawnCaption(HWND button) {
  wchar_t text[256] = {};
  GetWindowTextW(button, text, 256);
  std::wstring drawn;
  for (const wchar_t* c = text; *c != L'\0'; ++c) {
    if (*c == L'&' && c[1] != L'\0') ++c;
    drawn += *c;
  }
  return drawn;
}

int CheckCaptions(HWND installer) {
  const HFONT font = InstallerFont(installer);
  const HDC canvas = GetDC(installer);
  const HGDIOBJ old = SelectObject(canvas, font);
  int result = 0;
  for (int id : {1, 2, 3}) {
    const HWND button = GetDlgItem(installer, id);
    if (button == nullptr || !IsWindowVisible(button)) continue;
    const std::wstring caption = DrawnCaption(button);
    SIZE text{};
    GetTextExtentPoint32W(canvas, caption.c_str(), static_cast<int>(caption.size()), &text);
    RECT box{};
    GetClientRect(button, &box);
    // The frame and the focus rectangle take a few pixels on each side.
    const int room = box.right - box.left - 2 * (GetSystemMetrics(SM_CXEDGE) + 2);
    if (text.cx > room) {
      std::fprintf(stderr, "button %d: caption %ld pixels wide in %d pixels of room\n", id, text.cx, room);
      result = 1;
      break;
    }
  }
  SelectObject(canvas, old);
  ReleaseDC(installer, canvas);
  DeleteObject(font);
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool captions = argc == 4 && std::wcscmp(argv[1], L"--captions") == 0;
  if (argc != 2 && !captions) {
    std::fprintf(stderr, "usage: widget_window [--captions] SECONDS [NEXT]\n");
    return 2;
  }
  const long tries = std::wcstol(argv[captions ? 2 : 1], nullptr, 10) * 10;
  for (long i = 0; i < tries; ++i) {
    if (captions) {
      HWND installer = FindWindowW(L"#32770", nullptr);
      if (installer != nullptr && IsWindowVisible(installer) && DrawnCaption(GetDlgItem(installer, 1)) == argv[3]) {
        return CheckCaptions(installer);
      }
    } else {
      HWND window = FindWindowW(L"Spacewarden.frmMain", L"Spacewarden");
      if (window != nullptr && IsWindowVisible(window)) return 0;
    }
    Sleep(100);
  }
  std::fprintf(stderr, captions ? "no installer page with that button was shown\n"
                                : "no visible window of class Spacewarden.frmMain titled \"Spacewarden\"\n");
  return 1;
}
