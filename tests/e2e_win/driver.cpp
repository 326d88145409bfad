// e2e_driver.exe COMMAND [ARGUMENT]: looks at the running widget's windows the
// way a Windows program sees them, for the end-to-end tests under Wine. Each
// command ends with status 0 when what it checks holds, 1 with a line saying
// what did not; what it reports goes to standard output as UTF-8.
//   wait-panel SECONDS   the panel is shown
//   wait-menu SECONDS    a context menu is shown
//   wait-options SECONDS the options dialog is shown
//   wait-chooser SECONDS a common dialog (the colour or font chooser) is shown
//   lines                every shown line holds the caption of its drive's figures,
//                        the lines and the panel are placed and sized as the
//                        program's layout gives it; prints the letters shown
//   texts                prints the text of each shown line, asking no drive
//   rect                 prints the panel's place and size: X Y WIDTH HEIGHT
//   topmost              the panel is a topmost window
//   glyphs FONT TEXT     the font of that name draws every character of TEXT
//                        with a glyph, not the box of a missing one
//   close                asks the panel to close (WM_CLOSE)
//   drive LETTER [PATH]  gives drive LETTER to the Unix folder PATH, or takes
//                        it away without PATH, through Wine's mount manager
//                        as winecfg does (a link in the prefix, a device
//                        change broadcast to the windows)
//   hide                 hides the panel, as nothing in the widget does
//   repaint              has the panel, its frame and its lines paint themselves
//                        anew, and returns once they have
//   choose               clicks the options dialog's first "..." button (a chooser)
//   line-rect INDEX      prints the place and size of shown line INDEX: X Y WIDTH HEIGHT
//   usage                prints the usage window's title, then the name of each
//                        row of its list, in order
//   graph                prints the shown graph window's title
//   balloon-click        tells the panel, as the shell does, that the user
//                        clicked its tray icon's balloon

// The Windows headers before the headers that need them.
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "panel/capacity_text.h"
#include "panel/drive_layout.h"
#include "runtime/text.h"

namespace {

constexpr wchar_t kPanelClass[] = L"Spacewarden.frmMain";
constexpr wchar_t kLineClass[] = L"Spacewarden.lbl";
constexpr int kFirstLineId = 100;
constexpr int kLineSlots = 26;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  const LRESULT length = ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

HWND Panel() { return ::FindWindowW(kPanelClass, L"Spacewarden"); }

int Fail(const std::string& what) {
  std::printf("%s\n", what.c_str());
  return 1;
}

// Polls every 50 ms until `found` gives a shown window or the time is up.
template <typename Find>
bool WaitFor(double seconds, Find found) {
  for (DWORD waited = 0; waited <= seconds * 1000; waited += 50) {
    const HWND window = found();
    if (window != nullptr && ::IsWindowVisible(window)) return true;
    ::Sleep(50);
  }
  return false;
}

// The line slots, found as the program's children by class and control ID.
std::vector<HWND> ShownLines(HWND panel) {
  struct Found {
    std::vector<HWND> lines = std::vector<HWND>(kLineSlots, nullptr);
  } found;
  ::EnumChildWindows(
      panel,
      [](HWND child, LPARAM context) -> BOOL {
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        const int slot = ::GetDlgCtrlID(child) - kFirstLineId;
        if (std::wstring(name) == kLineClass && slot >= 0 && slot < kLineSlots && ::IsWindowVisible(child)) {
          reinterpret_cast<Found*>(context)->lines[static_cast<std::size_t>(slot)] = child;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  std::vector<HWND> shown;
  for (HWND line : found.lines) {
    if (line != nullptr) shown.push_back(line);
  }
  return shown;
}

// The caption the program's own rule gives for the figures Windows reports now.
std::wstring ExpectedCaption(wchar_t letter) {
  const std::wstring root = std::wstring(1, letter) + L":\\";
  ULARGE_INTEGER available{};
  ULARGE_INTEGER total{};
  if (!::GetDiskFreeSpaceExW(root.c_str(), &available, &total, nullptr)) return L"(no figures)";
  const rt::Text caption =
      panel::F_GetDiskCaption(rt::Text(1, static_cast<char16_t>(letter)), u"", 0,
                              static_cast<double>(available.QuadPart), static_cast<double>(total.QuadPart));
  return std::wstring(caption.begin(), caption.end());
}

// Pixels to twips and back at the window's dots per inch.
double Twips(long pixels, UINT dpi) { return pixels * 1440.0 / dpi; }
long Pixels(double twips, UINT dpi) { return std::lround(twips * dpi / 1440.0); }
bool Near(long a, long b) { return std::labs(a - b) <= 1; }  // one pixel for the roundings

// The panel's size and the lines' steps, against the layout of the lines' sizes.
int CheckLayout(HWND panel, const std::vector<HWND>& lines) {
  const UINT dpi = ::GetDpiForWindow(panel);
  std::vector<panel::SlotSize> sizes;
  std::vector<RECT> rects;
  for (HWND line : lines) {
    RECT rect{};
    ::GetWindowRect(line, &rect);
    rects.push_back(rect);
    sizes.push_back({static_cast<float>(Twips(rect.right - rect.left, dpi)),
                     static_cast<float>(Twips(rect.bottom - rect.top, dpi))});
  }
  const panel::PanelLayout layout = panel::LayOutLines(sizes);
  RECT window{};
  ::GetWindowRect(panel, &window);
  const long width = window.right - window.left;
  const long height = window.bottom - window.top;
  if (!Near(width, Pixels(layout.windowWidth, dpi)) || !Near(height, Pixels(layout.windowHeight, dpi))) {
    return Fail("the panel is " + std::to_string(width) + "x" + std::to_string(height) + " pixels, the layout gives " +
                std::to_string(Pixels(layout.windowWidth, dpi)) + "x" +
                std::to_string(Pixels(layout.windowHeight, dpi)));
  }
  for (std::size_t j = 0; j < rects.size(); ++j) {
    const long step = rects[j].top - rects[0].top;
    const long expected = Pixels(layout.tops[j] - layout.tops[0], dpi);
    if (!Near(step, expected)) {
      return Fail("line " + std::to_string(j) + " stands " + std::to_string(step) +
                  " pixels below the first, the layout gives " + std::to_string(expected));
    }
  }
  return 0;
}

int CheckLines(HWND panel) {
  RECT panelRect{};
  ::GetWindowRect(panel, &panelRect);
  const std::vector<HWND> lines = ShownLines(panel);
  if (lines.empty()) return Fail("no line is shown");
  if (CheckLayout(panel, lines) != 0) return 1;
  std::wstring letters;
  for (HWND line : lines) {
    const std::wstring text = WindowText(line);
    if (text.empty()) return Fail("a shown line has no text");
    const std::wstring expected = ExpectedCaption(text[0]);
    if (text != expected) return Fail("line \"" + Utf8(text) + "\" should read \"" + Utf8(expected) + "\"");
    RECT rect{};
    ::GetWindowRect(line, &rect);
    if (rect.left < panelRect.left || rect.top < panelRect.top || rect.right > panelRect.right ||
        rect.bottom > panelRect.bottom || rect.right <= rect.left || rect.bottom <= rect.top) {
      return Fail("line \"" + Utf8(text) + "\" lies outside the panel");
    }
    letters += text[0];
  }
  std::printf("%s\n", Utf8(letters).c_str());
  return 0;
}

// The picture of one character drawn in white on black, as rows of pixels.
std::vector<COLORREF> Picture(HDC canvas, wchar_t character) {
  constexpr int kSide = 32;
  RECT all{0, 0, kSide, kSide};
  ::FillRect(canvas, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::TextOutW(canvas, 4, 4, &character, 1);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) pixels.push_back(::GetPixel(canvas, x, y));
  }
  return pixels;
}

// Each character of `text` drawn in the font differs from nothing drawn and
// from the box the font draws for a character it has no glyph for (U+0378,
// which no font has).
int CheckGlyphs(const std::wstring& face, const std::wstring& text) {
  LOGFONTW look{};
  look.lfHeight = -20;
  look.lfCharSet = DEFAULT_CHARSET;
  look.lfQuality = NONANTIALIASED_QUALITY;
  face.copy(look.lfFaceName, LF_FACESIZE - 1);
  const HDC screen = ::GetDC(nullptr);
  const HDC canvas = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 32, 32);
  const HFONT font = ::CreateFontIndirectW(&look);
  const HGDIOBJ oldBitmap = ::SelectObject(canvas, bitmap);
  const HGDIOBJ oldFont = ::SelectObject(canvas, font);
  ::SetTextColor(canvas, RGB(255, 255, 255));
  ::SetBkMode(canvas, TRANSPARENT);
  const std::vector<COLORREF> box = Picture(canvas, L'\x0378');
  const std::vector<COLORREF> nothing(box.size(), RGB(0, 0, 0));
  std::string missing;
  for (wchar_t character : text) {
    const std::vector<COLORREF> drawn = Picture(canvas, character);
    if (drawn == box || drawn == nothing) missing += Utf8(std::wstring(1, character));
  }
  ::SelectObject(canvas, oldFont);
  ::SelectObject(canvas, oldBitmap);
  ::DeleteObject(font);
  ::DeleteObject(bitmap);
  ::DeleteDC(canvas);
  ::ReleaseDC(nullptr, screen);
  return missing.empty() ? 0 : Fail("\"" + Utf8(face) + "\" draws no glyph for " + missing);
}

// The usage window's title and its list's first column, read from the widget's
// process: a list view's texts are copied into a buffer of the process asking,
// so the buffer is made in the widget's process.
int PrintUsage() {
  const HWND window = ::FindWindowW(L"Spacewarden.frmUsage", nullptr);
  if (window == nullptr || !::IsWindowVisible(window)) return Fail("no usage window");
  const HWND list = ::FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
  if (list == nullptr) return Fail("the usage window has no list");
  DWORD processId = 0;
  ::GetWindowThreadProcessId(list, &processId);
  const HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process == nullptr) return Fail("the widget's process cannot be read");
  constexpr std::size_t kChars = 512;
  void* remote =
      ::VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + kChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE);
  std::printf("%s\n", Utf8(WindowText(window)).c_str());
  const auto rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows && remote != nullptr; ++row) {
    LVITEMW item{};
    item.iSubItem = 0;
    item.cchTextMax = kChars;
    item.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote) + sizeof(LVITEMW));
    ::WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
    wchar_t text[kChars] = {};
    ::ReadProcessMemory(process, item.pszText, text, sizeof text - sizeof(wchar_t), nullptr);
    std::printf("%s\n", Utf8(text).c_str());
  }
  if (remote != nullptr) ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  ::CloseHandle(process);
  return remote != nullptr ? 0 : Fail("no buffer in the widget's process");
}

// The side in pixels of the icon the shown About box draws: its picture box
// (control 200), a static control that takes the size of the icon it is given.
int PrintAboutIconSide() {
  const HWND about = ::FindWindowW(L"Spacewarden.frmVer", nullptr);
  if (about == nullptr || !::IsWindowVisible(about)) return Fail("no About box is shown");
  const HWND picture = ::GetDlgItem(about, 200);
  RECT box{};
  if (picture == nullptr || ::SendMessageW(picture, STM_GETICON, 0, 0) == 0 || !::GetClientRect(picture, &box)) {
    return Fail("the About box shows no icon");
  }
  // The box's scale as its window is laid out: the OK button, 1470 twips wide.
  RECT ok{};
  ::GetClientRect(::GetDlgItem(about, IDOK), &ok);
  std::printf("%ldx%ld %ld\n", box.right - box.left, box.bottom - box.top, ok.right - ok.left);
  return 0;
}

// Wine's mount manager's request that defines or removes a drive letter
// (include/ddk/mountmgr.h of Wine; mingw has no header for it).
struct MountManagerUnixDrive {
  ULONG size;
  ULONG type;
  ULONG fsType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  USHORT mountPointOffset;
  USHORT deviceOffset;
  USHORT labelOffset;
};
constexpr DWORD kDefineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

int DefineDrive(wchar_t letter, const wchar_t* unixFolder) {
  const std::string folder = unixFolder == nullptr ? std::string() : Utf8(unixFolder);
  std::vector<char> request(sizeof(MountManagerUnixDrive) + folder.size() + 1, '\0');
  auto& drive = *reinterpret_cast<MountManagerUnixDrive*>(request.data());
  drive.size = static_cast<ULONG>(request.size());
  drive.type = unixFolder == nullptr ? DRIVE_NO_ROOT_DIR : DRIVE_FIXED;
  drive.letter = letter;
  if (unixFolder != nullptr) {
    drive.mountPointOffset = sizeof(MountManagerUnixDrive);
    folder.copy(request.data() + drive.mountPointOffset, folder.size());
  }
  const HANDLE manager = ::CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (manager == INVALID_HANDLE_VALUE) return Fail("no mount manager");
  DWORD returned = 0;
  const BOOL done =
      ::DeviceIoControl(manager, kDefineUnixDrive, request.data(), drive.size, nullptr, 0, &returned, nullptr);
  ::CloseHandle(manager);
  return done ? 0 : Fail("the mount manager refused the drive");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Fail("usage: e2e_driver COMMAND [ARGUMENT]");
  // The widget's windows read in their own pixels and dpi, as the widget, which
  // follows each monitor's dpi, lays them out (not scaled to 96 for the driver).
  using SetAwareness = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  if (const auto set = reinterpret_cast<SetAwareness>(reinterpret_cast<void (*)()>(
          ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")))) {
    set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
  const std::wstring command = argv[1];
  const double seconds = argc > 2 ? std::wcstod(argv[2], nullptr) : 0;
  if (command == L"wait-panel") return WaitFor(seconds, Panel) ? 0 : Fail("no panel was shown");
  if (command == L"wait-menu") {
    // Shown, not only made: keys reach the menu once it stands on the screen.
    const auto shownMenu = [] {
      const HWND menu = ::FindWindowW(L"#32768", nullptr);
      return menu != nullptr && ::IsWindowVisible(menu) ? menu : nullptr;
    };
    return WaitFor(seconds, shownMenu) ? 0 : Fail("no menu was shown");
  }
  if (command == L"wait-options") {
    return WaitFor(seconds, [] { return ::FindWindowW(L"Spacewarden.frmOption", nullptr); })
               ? 0
               : Fail("no options dialog was shown");
  }
  if (command == L"wait-chooser") {
    return WaitFor(seconds, [] { return ::FindWindowW(L"#32770", nullptr); }) ? 0 : Fail("no chooser was shown");
  }
  if (command == L"choose") {
    const HWND options = ::FindWindowW(L"Spacewarden.frmOption", nullptr);
    const HWND button = options != nullptr ? ::FindWindowExW(options, nullptr, L"BUTTON", L"...") : nullptr;
    if (button == nullptr) return Fail("no options dialog with a \"...\" button");
    return ::PostMessageW(button, BM_CLICK, 0, 0) ? 0 : Fail("the click was not posted");
  }
  if (command == L"glyphs") return argc > 3 ? CheckGlyphs(argv[2], argv[3]) : Fail("glyphs FONT TEXT");
  if (command == L"about-icon") return PrintAboutIconSide();
  if (command == L"drive")
    return argc > 2 ? DefineDrive(argv[2][0], argc > 3 ? argv[3] : nullptr) : Fail("drive LETTER [PATH]");
  const HWND panel = Panel();
  if (panel == nullptr) return Fail("no panel");
  if (command == L"lines") return CheckLines(panel);
  if (command == L"usage") return PrintUsage();
  if (command == L"balloon-click") {
    // The icon's message (window::win32::TrayIcon::kCallbackMessage) for its uID 1.
    return ::PostMessageW(panel, WM_APP + 1, 1, NIN_BALLOONUSERCLICK) ? 0 : Fail("the click was not posted");
  }
  if (command == L"graph") {
    const HWND graph = ::FindWindowW(L"Spacewarden.frmGraph", nullptr);
    if (graph == nullptr || !::IsWindowVisible(graph)) return Fail("no graph window");
    std::printf("%s\n", Utf8(WindowText(graph)).c_str());
    return 0;
  }
  if (command == L"line-rect") {
    const std::vector<HWND> lines = ShownLines(panel);
    const auto index = static_cast<std::size_t>(seconds);
    if (argc < 3 || index >= lines.size()) return Fail("no shown line of that index");
    RECT rect{};
    ::GetWindowRect(lines[index], &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
  }
  if (command == L"texts") {
    for (HWND line : ShownLines(panel)) std::printf("%s\n", Utf8(WindowText(line)).c_str());
    return 0;
  }
  if (command == L"rect") {
    RECT rect{};
    ::GetWindowRect(panel, &rect);
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 0;
  }
  const bool topmost = (::GetWindowLongPtrW(panel, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (command == L"topmost") return topmost ? 0 : Fail("the panel is not topmost");
  if (command == L"not-topmost") return topmost ? Fail("the panel is topmost") : 0;
  if (command == L"close") return ::PostMessageW(panel, WM_CLOSE, 0, 0) ? 0 : Fail("WM_CLOSE was not posted");
  if (command == L"repaint") {
    // Painted anew through its paint messages, sent to it before this returns.
    const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW;
    return ::RedrawWindow(panel, nullptr, nullptr, flags) ? 0 : Fail("the panel was not painted anew");
  }
  if (command == L"hide") {
    ::ShowWindow(panel, SW_HIDE);
    return ::IsWindowVisible(panel) ? Fail("the panel is still shown") : 0;
  }
  return Fail("unknown command " + Utf8(command));
}
