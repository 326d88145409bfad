#pragma once
// The usage view's sequences, for every front end over UsageView: one drive's
// scan shown as a tree map and a list of the shown folder's entries by size,
// the way into a folder and back up, the scan's progress, a new scan, and on a
// chosen entry showing it in the file manager or moving it to the trash.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "usage/map_tiles.h"
#include "usage/usage_tree.h"

namespace usage {

// One line of the list, its columns as usage::design::kColumns names them.
struct EntryRow final {
  rt::Text name;
  rt::Text size;
  rt::Text share;
  rt::Text files;
  bool folder = false;
  friend bool operator==(const EntryRow&, const EntryRow&) = default;
};

// What a front end's usage window does for the sequences.
class UsageView {
 public:
  virtual ~UsageView() = default;
  virtual void SetTitle(const rt::Text& title) = 0;
  // The breadcrumb: the drive, then each folder down to the shown one.
  virtual void ShowPath(const std::vector<rt::Text>& crumbs) = 0;
  // The list, in order; then `selected` (-1: none) is the chosen row.
  virtual void ShowEntries(const std::vector<EntryRow>& rows, int selected) = 0;
  // The tree map, the tiles in drawing order, the chosen row's outer tile marked.
  virtual void ShowMap(const std::vector<MapTile>& tiles, int selected) = 0;
  // While the scan runs: the bar at `permille` of the drive's used space, with its line.
  virtual void ShowProgress(int permille, const rt::Text& line) = 0;
  virtual void HideProgress() = 0;
  // 開く, ごみ箱へ移動 and 上へ usable or not.
  virtual void EnableActions(bool open, bool trash, bool up) = 0;
  // A modal yes/no question; true for yes.
  virtual bool Confirm(const rt::Text& question) = 0;
  virtual void ShowError(const rt::Text& message) = 0;
  // A function that, called on any thread, has the window thread call
  // UsageWindow::ScanArrived soon (calls before it runs may merge into one):
  // for the scan's batches and the trash's answer.
  // It does nothing once the window is gone.
  virtual std::function<void()> Waker() = 0;
  // Shows the window, or brings it up when shown.
  virtual void Show() = 0;
  // Closes and destroys the window; the front end then calls Form_Unload, and
  // so it must for a close by the title-bar button or Esc.
  virtual void Close() = 0;
};

// What happens to a chosen entry outside the program.
class EntryActions {
 public:
  virtual ~EntryActions() = default;
  // False when no file manager could be started.
  virtual bool ShowFolder(const std::string& folder) = 0;
  // Moves to the trash off the window thread (a drive may hang); then calls
  // `done`, on any thread, with why it could not (empty when it did).
  virtual void MoveToTrash(const std::string& path, std::function<void(rt::Text failure)> done) = 0;
};
// The system's own: platform/file_manager.h and platform/trash.h.
EntryActions& SystemActions();

// The virtual-key codes the window answers.
inline constexpr int kKeyBack = 0x08;
inline constexpr int kKeyReturn = 0x0D;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyDelete = 0x2E;
inline constexpr int kShiftAlt = 4;

class UsageWindow final {
 public:
  // The usage of `drive` (its name as the panel shows it) from the folder
  // `root`, of which `usedBytes` are in use (the progress bar's whole).
  UsageWindow(UsageTree& tree, EntryActions& actions, rt::Text drive, std::string root, std::uint64_t usedBytes);
  UsageWindow(const UsageWindow&) = delete;
  UsageWindow& operator=(const UsageWindow&) = delete;
  ~UsageWindow();

  // The load step: title, an empty list, the scan started, the window shown.
  // The window stays bound to `view` from now on.
  void Form_Load(UsageView& view);
  // The window closed: the scan is cancelled at once.
  void Form_Unload();
  bool Loaded() const { return view_ != nullptr; }
  const rt::Text& Drive() const { return drive_; }

  // What the scan found since the last call, and the answer of a move to the
  // trash: the list and map show it.
  void ScanArrived();
  void lstEntries_Click(int row);
  // A double click or Return on a row: a folder is entered.
  void lstEntries_DblClick(int row);
  void picMap_Click(int x, int y);
  void picMap_DblClick(int x, int y);
  // The map's size in pixels, with the density's scale (1 at 96 dots per inch).
  void picMap_Resize(int width, int height, double scale);
  // Return enters the chosen folder; Backspace or Alt+Left goes up; Delete is
  // ごみ箱へ移動.
  void Form_KeyDown(int keyCode, int shift);
  // Crumb `level` (0 the drive) shows that folder.
  void crumb_Click(int level);
  void btnUp_Click();
  void btnRescan_Click();
  void btnOpen_Click();
  void btnTrash_Click();

  // The shown folder's entries, in list order, and the chosen row (-1: none;
  // a listed folder always has one, the biggest entry unless another was chosen).
  const std::vector<EntryId>& Rows() const { return rows_; }
  int Selected() const { return selected_; }

 private:
  void StartScan();
  // The list and map again, `chosen` chosen when it is still listed; the first keeps the choice.
  void Refresh();
  void Refresh(std::optional<EntryId> chosen);
  void ShowMap();
  void ShowActions();
  // The rows the list shows one by one (the rest share its last line).
  int ListedRows() const;
  void Enter(EntryId folder);
  void Activate(int row);

  UsageTree& tree_;
  EntryActions& actions_;
  rt::Text drive_;
  std::string root_;
  std::uint64_t usedBytes_;
  UsageView* view_ = nullptr;
  std::vector<EntryId> path_;  // the root down to the shown folder
  std::vector<EntryId> rows_;
  std::vector<MapTile> tiles_;
  int selected_ = -1;
  int mapWidth_ = 0;
  int mapHeight_ = 0;
  double mapScale_ = 1;
  bool scanning_ = false;
  // A move to the trash under way: its entry, and its answer once it came.
  struct Trashing;
  std::shared_ptr<Trashing> trashing_;
  void TakeTrashAnswer();
};

}  // namespace usage
