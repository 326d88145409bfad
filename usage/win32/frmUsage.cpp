/*
 * The Win32 front end of the usage window: it creates the native controls, places them for the
 * monitor's density, and passes clicks, keys and notifications to the core, which answers through
 * the view methods here. Wakes from other threads become a posted message, so the core runs on the
 * window thread. Two flags tie calls together: ShowPath must come before ShowEntries, which uses
 * its comparison of paths to keep the scroll position, and notifications raised while the list is
 * being filled are not taken for clicks. Closing by any route goes through Destroyed, which cuts
 * off the wakes before unloading the core.
 */
#include "usage/win32/frmUsage.h"

#include <commctrl.h>

#include <atomic>
#include <mutex>

#include "platform/win32/wide_text.h"
#include "usage/usage_design.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"

namespace usage::win32 {
namespace {

constexpr UINT kScanArrived = WM_APP + 20;
constexpr int kUp = 500;
constexpr int kRescan = 501;
constexpr int kOpen = 502;
constexpr int kTrash = 503;
constexpr int kList = 510;
// In order from left to right, which is also the order of creation and so of the Tab key.
constexpr std::array<int, 4> kButtons{kUp, kRescan, kOpen, kTrash};
// Pixels at 96 dots per inch.
constexpr int kMargin = 8;
constexpr int kRowHeight = 26;
constexpr int kButtonWidth = 110;

const wchar_t* ButtonCaption(int id) {
  switch (id) {
    case kUp:
      // On Windows wchar_t is a 16-bit unit like char16_t, so the shared captions can be used as
      // they are.
      return reinterpret_cast<const wchar_t*>(usage::design::kUp);
    case kRescan:
      return reinterpret_cast<const wchar_t*>(usage::design::kRescan);
    case kOpen:
      return reinterpret_cast<const wchar_t*>(usage::design::kOpen);
    default:
      return reinterpret_cast<const wchar_t*>(usage::design::kTrash);
  }
}

void SetText(HWND control, const rt::Text& text) { ::SetWindowTextW(control, platform::Wide(text)); }

}  // namespace

// The scan's wakes, from its threads: one posted message at a time, none once
// the window is gone.
struct frmUsage::Wakes final {
  // Held during the post as well as the check, so the window cannot be withdrawn between the two.
  std::mutex mutex;
  HWND window = nullptr;
  // True from the post until the window thread takes the message up.
  std::atomic<bool> pending{false};

  void Wake() {
    std::lock_guard lock(mutex);
    // Three batches before the window thread gets to run post one message, which then takes in all
    // three. Without a window pending stays false.
    if (window != nullptr && !pending.exchange(true)) ::PostMessageW(window, kScanArrived, 0, 0);
  }
};

frmUsage::frmUsage(usage::UsageWindow& core, std::function<void()> unloaded)
    : core_(core), unloaded_(std::move(unloaded)), wakes_(std::make_shared<Wakes>()), picMap(core) {}

// Scan or trash threads may still hold the shared Wakes; from here on their calls find no window.
frmUsage::~frmUsage() {
  std::lock_guard lock(wakes_->mutex);
  wakes_->window = nullptr;
}

// False when the window or its map could not be created. The controls are made without a size, and
// LayOut places them at the end.
bool frmUsage::Create() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  if (!NativeWindow::Create(L"Spacewarden.frmUsage", L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, CW_USEDEFAULT,
                            CW_USEDEFAULT, 0, 0, nullptr, nullptr, ::GetSysColorBrush(COLOR_BTNFACE))) {
    return false;
  }
  {
    std::lock_guard lock(wakes_->mutex);
    // Wakes before this point are dropped, as there is no window to post to.
    wakes_->window = Handle();
  }
  const unsigned dpi = window::win32::WindowDpi(Handle());
  ::SetWindowPos(Handle(), nullptr, 0, 0, ::MulDiv(usage::design::kWindowWidth, static_cast<int>(dpi), 96),
                 ::MulDiv(usage::design::kWindowHeight, static_cast<int>(dpi), 96), SWP_NOMOVE | SWP_NOZORDER);
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(16)));
  // Created before the controls, since each is given this font as it is added.
  font_.Reset(window::win32::CreateFontOf({u"Segoe UI", false, false, 9}, dpi));
  const auto add = [this](const wchar_t* cls, const wchar_t* text, DWORD style, int id) {
    const HWND control =
        ::CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, Handle(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), window::win32::ProgramModule(), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    return control;
  };
  lblPath = add(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 0);
  for (int id : kButtons) add(L"BUTTON", ButtonCaption(id), BS_PUSHBUTTON | WS_TABSTOP, id);
  if (!picMap.Create(Handle())) return false;
  lstEntries = add(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, kList);
  ::SendMessageW(lstEntries, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  for (std::size_t i = 0; i < usage::design::kColumns.size(); ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    // Widths follow the density: 150 and 70 become 225 and 105 at 144 dots per inch.
    column.cx = ::MulDiv(i == 0 ? 150 : 70, static_cast<int>(dpi), 96);
    column.pszText = const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(usage::design::kColumns[i]));
    ::SendMessageW(lstEntries, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  barProgress = add(PROGRESS_CLASSW, L"", 0, 0);
  ::SendMessageW(barProgress, PBM_SETRANGE32, 0, 1000);
  lblProgress = add(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, 0);
  LayOut();
  return true;
}

// Places everything anew from the client size, so it can be called at any change of size or of the
// progress line.
void frmUsage::LayOut() {
  RECT client{};
  ::GetClientRect(Handle(), &client);
  const int dpi = static_cast<int>(window::win32::WindowDpi(Handle()));
  const auto px = [dpi](int value) { return ::MulDiv(value, dpi, 96); };
  const int margin = px(kMargin);
  const int row = px(kRowHeight);
  const int width = client.right;
  int right = width - margin;
  // Works leftwards from the right edge. For a client width of 900 at 96 dots per inch the buttons
  // start at 782, 672, 562 and 452, each 106 wide with a gap of 4; the path gets what is left.
  for (auto id = kButtons.rbegin(); id != kButtons.rend(); ++id) {
    right -= px(kButtonWidth);
    ::MoveWindow(::GetDlgItem(Handle(), *id), right, margin, px(kButtonWidth) - px(4), row, TRUE);
  }
  ::MoveWindow(lblPath, margin, margin + px(5), right - 2 * margin, row - px(5), TRUE);
  const int top = margin * 2 + row;
  // The progress line takes its row and a margin from the map and list only while it is shown.
  const int bottom = client.bottom - margin - (progressShown_ ? row + margin : 0);
  // The map gets three fifths after the three margins: of 900 pixels 525, leaving the list 351.
  const int mapWidth = (width - 3 * margin) * 3 / 5;
  ::MoveWindow(picMap.Handle(), margin, top, mapWidth, bottom - top, TRUE);
  ::MoveWindow(lstEntries, margin * 2 + mapWidth, top, width - mapWidth - 3 * margin, bottom - top, TRUE);
  ::MoveWindow(barProgress, margin, bottom + margin, (width - 3 * margin) / 3, row, TRUE);
  ::MoveWindow(lblProgress, margin * 2 + (width - 3 * margin) / 3, bottom + margin + px(5),
               width - 3 * margin - (width - 3 * margin) / 3, row - px(5), TRUE);
}

// True when the key was acted on here. Keys for the child controls are taken too, so Return acts
// on the chosen entry even when a button has the focus.
bool frmUsage::TookKey(const MSG& message) {
  if (Handle() == nullptr || (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd))) return false;
  // With Alt held a key arrives as WM_SYSKEYDOWN, so Alt+Left needs the second message.
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const bool alt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
  const bool ctrlOrShift = (::GetKeyState(VK_CONTROL) & 0x8000) != 0 || (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // Combinations with Ctrl or Shift are left to the control that has the focus.
  if (ctrlOrShift) return false;
  const auto key = static_cast<int>(message.wParam);
  if (key == VK_ESCAPE && !alt) {
    // Destroys the window and unloads the core at once, so nothing of the form is used after it.
    Close();
    return true;
  }
  const bool known = (!alt && (key == VK_RETURN || key == VK_BACK || key == VK_DELETE)) || (alt && key == VK_LEFT);
  if (!known) return false;
  core_.Form_KeyDown(key, alt ? usage::kShiftAlt : 0);
  return true;
}

void frmUsage::SetTitle(const rt::Text& title) { SetText(Handle(), title); }

void frmUsage::ShowPath(const std::vector<rt::Text>& path) {
  // Compared before shownPath_ is overwritten; ShowEntries reads the result.
  samePath_ = path == shownPath_;
  shownPath_ = path;
  rt::Text line;
  for (std::size_t i = 0; i < path.size(); ++i) line += (i > 0 ? u" › " : u"") + path[i];
  SetText(lblPath, line);
}

void frmUsage::ShowEntries(const std::vector<usage::EntryRow>& rows, int selected) {
  // Deleting, inserting and selecting rows raise the same change notifications as the user's
  // clicks; without the flag each refill would come back to the core as a choice.
  showingRows_ = true;
  // The rows are new at every batch of a running scan: the list of the same
  // folder stays where it was scrolled to.
  const auto top = static_cast<int>(::SendMessageW(lstEntries, LVM_GETTOPINDEX, 0, 0));
  ::SendMessageW(lstEntries, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(lstEntries, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const rt::Text* columns[] = {&rows[i].name, &rows[i].size, &rows[i].share, &rows[i].files};
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    // Inserting sets the first column only; the other three are filled in as subitems below.
    item.pszText = const_cast<wchar_t*>(platform::Wide(*columns[0]));
    ::SendMessageW(lstEntries, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int c = 1; c < 4; ++c) {
      item.iSubItem = c;
      item.pszText = const_cast<wchar_t*>(platform::Wide(*columns[c]));
      ::SendMessageW(lstEntries, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
    }
  }
  if (selected >= 0) {
    LVITEMW state{};
    // The focus moves along with the selection, so the arrow keys go on from the chosen row.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(lstEntries, LVM_SETITEMSTATE, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&state));
  }
  // The message reads from left which rectangle is wanted, then overwrites it with the row's
  // bounds.
  RECT first{LVIR_BOUNDS, 0, 0, 0};
  // The refilled list starts at the top and scrolls by pixels: 12 rows down at 20 pixels each is
  // 240. A different folder, or a list that was at its top, brings the chosen row into view
  // instead.
  if (samePath_ && top > 0 && ::SendMessageW(lstEntries, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first))) {
    ::SendMessageW(lstEntries, LVM_SCROLL, 0, static_cast<LPARAM>(top * (first.bottom - first.top)));
  } else if (selected >= 0) {
    ::SendMessageW(lstEntries, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selected), FALSE);
  }
  ::SendMessageW(lstEntries, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(lstEntries, nullptr, TRUE);
  showingRows_ = false;
}

void frmUsage::ShowMap(const std::vector<usage::MapTile>& tiles, int selected) { picMap.Show(tiles, selected); }

void frmUsage::ShowProgress(int permille, const rt::Text& line) {
  ::SendMessageW(barProgress, PBM_SETPOS, static_cast<WPARAM>(permille), 0);
  SetText(lblProgress, line);
  // The layout changes only when the line appears, so later progress moves no controls.
  if (!progressShown_) {
    progressShown_ = true;
    ::ShowWindow(barProgress, SW_SHOW);
    ::ShowWindow(lblProgress, SW_SHOW);
    LayOut();
  }
}

void frmUsage::HideProgress() {
  if (!progressShown_) return;
  progressShown_ = false;
  ::ShowWindow(barProgress, SW_HIDE);
  ::ShowWindow(lblProgress, SW_HIDE);
  LayOut();
}

void frmUsage::EnableActions(bool open, bool trash, bool up) {
  ::EnableWindow(::GetDlgItem(Handle(), kOpen), open);
  ::EnableWindow(::GetDlgItem(Handle(), kTrash), trash);
  ::EnableWindow(::GetDlgItem(Handle(), kUp), up);
}

bool frmUsage::Confirm(const rt::Text& question) {
  const int title = ::GetWindowTextLengthW(Handle());
  // One more than the title's length, for the terminating null that is copied with it.
  std::wstring caption(static_cast<std::size_t>(title) + 1, L'\0');
  ::GetWindowTextW(Handle(), caption.data(), title + 1);
  // No is the default button, so a Return pressed out of habit moves nothing to the trash.
  return ::MessageBoxW(Handle(), platform::Wide(question), caption.c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void frmUsage::ShowError(const rt::Text& message) {
  ::MessageBoxW(Handle(), platform::Wide(message), L"Spacewarden", MB_OK | MB_ICONWARNING);
}

std::function<void()> frmUsage::Waker() {
  // Holds the shared Wakes and not the form, so the function can still be called after the form is
  // gone.
  return [wakes = wakes_] { wakes->Wake(); };
}

void frmUsage::Show() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
  ::SetFocus(lstEntries);
}

void frmUsage::Close() {
  if (Handle() != nullptr) ::DestroyWindow(Handle());
}

// Wakes are cut off first, then the core drops its view, and unloaded_ comes last, with no member
// used after it.
void frmUsage::Destroyed() {
  {
    std::lock_guard lock(wakes_->mutex);
    wakes_->window = nullptr;
  }
  core_.Form_Unload();
  unloaded_();
}

LRESULT frmUsage::OnNotify(const NMHDR& note) {
  if (note.idFrom != kList) return 0;
  if (note.code == LVN_ITEMCHANGED && !showingRows_) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(note);
    // Only a row that becomes selected counts; the row losing the selection reports a change too.
    if ((change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0) {
      core_.lstEntries_Click(change.iItem);
    }
  } else if (note.code == NM_DBLCLK) {
    // A double click below the last row gives -1, which the core ignores.
    core_.lstEntries_DblClick(reinterpret_cast<const NMITEMACTIVATE&>(note).iItem);
  }
  return 0;
}

LRESULT frmUsage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kScanArrived:
      // Cleared before the core takes the batches, so one arriving meanwhile posts a new message.
      // Cleared afterwards, that wake could be lost.
      wakes_->pending = false;
      core_.ScanArrived();
      return 0;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
      // Other button notifications go on to the default handling.
      if (HIWORD(wParam) != BN_CLICKED) break;
      switch (LOWORD(wParam)) {
        case kUp:
          core_.btnUp_Click();
          return 0;
        case kRescan:
          core_.btnRescan_Click();
          return 0;
        case kOpen:
          core_.btnOpen_Click();
          return 0;
        case kTrash:
          core_.btnTrash_Click();
          return 0;
        default:
          break;
      }
      break;
    case WM_CLOSE:
      // The title bar's button takes the same way out as Esc.
      Close();
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace usage::win32
