// The floor of a Windows program that shows a drive's free space: one window,
// a timer once a second, GetDiskFreeSpaceExW for one drive and DrawTextW of one
// line in the widget's font and colours, repainted only when the line changed.
// The figures are written in the widget's units (whole KB, whole MB, GB with
// one decimal), so the line changes whenever the widget's does. No drive list,
// no monitor query, no layout.
// Usage: bench_win32_line_floor.exe [drive root, default D:\]
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

const wchar_t* root = L"D:\\";
HFONT font = nullptr;
wchar_t line[128] = L"";

// `bytes` as the widget writes a size: whole KB below 0.95 MB, whole MB below
// 0.95 GB, else GB with one decimal (units of 1024).
void WriteSize(wchar_t* out, std::size_t room, double bytes) {
  const double megabytes = bytes / 1024 / 1024;
  if (megabytes < 0.95) {
    std::swprintf(out, room, L"%.0fKB", bytes / 1024);
  } else if (megabytes / 1024 < 0.95) {
    std::swprintf(out, room, L"%.0fMB", megabytes);
  } else {
    std::swprintf(out, room, L"%.1fGB", megabytes / 1024);
  }
}

void ReadLine(HWND window) {
  ULARGE_INTEGER available{}, total{}, free{};
  wchar_t fresh[128];
  if (::GetDiskFreeSpaceExW(root, &available, &total, &free)) {
    wchar_t availableText[32];
    wchar_t totalText[32];
    WriteSize(availableText, 32, static_cast<double>(available.QuadPart));
    WriteSize(totalText, 32, static_cast<double>(total.QuadPart));
    std::swprintf(fresh, 128, L"%lcドライブ容量：%ls/%ls", root[0], availableText, totalText);
  } else {
    std::swprintf(fresh, 128, L"%lcドライブ：読めません", root[0]);
  }
  if (std::wcscmp(fresh, line) == 0) return;
  std::wcscpy(line, fresh);
  ::InvalidateRect(window, nullptr, TRUE);
}

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      ReadLine(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window, &paint);
      RECT area;
      ::GetClientRect(window, &area);
      ::SelectObject(dc, font);
      ::SetTextColor(dc, RGB(255, 255, 255));
      ::SetBkMode(dc, TRANSPARENT);
      ::DrawTextW(dc, line, -1, &area, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  if (commandLine != nullptr && commandLine[0] != L'\0') root = commandLine;
  WNDCLASSW type{};
  type.lpfnWndProc = Window;
  type.hInstance = instance;
  type.hbrBackground = ::CreateSolidBrush(RGB(128, 128, 255));
  type.lpszClassName = L"LineFloor";
  ::RegisterClassW(&type);
  // 9 points at 96 dots per inch.
  font = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"ＭＳ ゴシック");
  const HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"LineFloor", L"floor", WS_POPUP, 0, 0, 260, 20, nullptr,
                                        nullptr, instance, nullptr);
  ReadLine(window);
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::SetTimer(window, 1, 1000, nullptr);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
