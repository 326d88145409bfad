#pragma once
// The usage window on Windows (class "Spacewarden.frmUsage", caption
// "使用状況 – <drive>"): the path, the buttons 上へ, 再スキャン, 開く and ごみ箱へ
// 移動, the tree map beside the list of the shown folder's entries (a report
// list view), and the scan's progress bar and line. Its input goes to the usage
// core (usage/usage_window.h).

#include "window/win32/windows_api.h"

#include <functional>
#include <memory>
#include <vector>

#include "usage/usage_window.h"
#include "usage/win32/tree_map_window.h"
#include "window/win32/line_font.h"
#include "window/win32/native_window.h"
#include "window/win32/scoped_gdi.h"

namespace usage::win32 {

class frmUsage final : public window::win32::NativeWindow, public usage::UsageView {
 public:
  // `unloaded` runs once the window is gone, whatever closed it.
  frmUsage(usage::UsageWindow& core, std::function<void()> unloaded);
  ~frmUsage() override;

  // Makes the window (not yet shown) and its controls. False when the system
  // gave no window.
  bool Create();

  // Hands the window's keys (Return, Backspace, Alt+Left, Delete, Esc) to the
  // core before any control sees them; true when `message` was one.
  bool TookKey(const MSG& message);

  // usage::UsageView
  void SetTitle(const rt::Text& title) override;
  void ShowPath(const std::vector<rt::Text>& path) override;
  void ShowEntries(const std::vector<usage::EntryRow>& rows, int selected) override;
  void ShowMap(const std::vector<usage::MapTile>& tiles, int selected) override;
  void ShowProgress(int permille, const rt::Text& line) override;
  void HideProgress() override;
  void EnableActions(bool open, bool trash, bool up) override;
  bool Confirm(const rt::Text& question) override;
  void ShowError(const rt::Text& message) override;
  std::function<void()> Waker() override;
  void Show() override;
  void Close() override;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Destroyed() override;
  void LayOut();
  LRESULT OnNotify(const NMHDR& note);

  struct Wakes;
  usage::UsageWindow& core_;
  std::function<void()> unloaded_;
  std::shared_ptr<Wakes> wakes_;
  TreeMapWindow picMap;
  HWND lblPath = nullptr;
  HWND lstEntries = nullptr;
  HWND barProgress = nullptr;
  HWND lblProgress = nullptr;
  window::win32::OwnedFont font_;
  std::vector<rt::Text> shownPath_;
  bool samePath_ = false;
  bool progressShown_ = true;
  bool showingRows_ = false;
};

}  // namespace usage::win32
