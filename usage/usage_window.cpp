/*
 * Turns the user's input and the scan's wakes into changes of the shown folder, the chosen row and
 * what the view displays. Nearly every change ends in Refresh, which reads the shown folder from
 * the tree, sorts it into rows_, and sends path, list, map and button states to the view. The
 * chosen row and the rows behind the tiles are indexes into rows_, so these must be rebuilt
 * together. All of it belongs to the window thread; the trash's callback merely stores its answer
 * under a lock and wakes that thread, where ScanArrived picks it up.
 */
#include "usage/usage_window.h"

#include <algorithm>
#include <mutex>

#include "usage/entry_text.h"
#include "usage/usage_design.h"

namespace usage {

// Owned jointly by the window and the callback, so an answer that comes after the window is gone
// still has somewhere to go. The mutex guards the answer alone, as the entry is set before the
// move starts.
struct UsageWindow::Trashing final {
  EntryId entry = 0;
  std::mutex mutex;
  // No value while the move runs; an empty text means it succeeded, any other text is the failure.
  std::optional<rt::Text> answer;
};

UsageWindow::UsageWindow(UsageTree& tree, EntryActions& actions, rt::Text drive, std::string root,
                         std::uint64_t usedBytes)
    : tree_(tree), actions_(actions), drive_(std::move(drive)), root_(std::move(root)), usedBytes_(usedBytes) {}

UsageWindow::~UsageWindow() { Form_Unload(); }

void UsageWindow::Form_Load(UsageView& view) {
  // A second load would restart the scan, so it does nothing while a view is bound.
  if (view_ != nullptr) return;
  view_ = &view;
  view_->SetTitle(design::kTitlePrefix + drive_);
  StartScan();
  view_->Show();
}

// Runs both when the window closes and from the destructor; the null check makes the second call
// do nothing. The tree must therefore outlive a loaded window.
void UsageWindow::Form_Unload() {
  if (view_ == nullptr) return;
  tree_.Cancel();
  view_ = nullptr;
}

void UsageWindow::StartScan() {
  // Old entry ids mean nothing in the new tree, so path, rows and choice go before the scan
  // starts.
  path_.clear();
  rows_.clear();
  selected_ = -1;
  scanning_ = true;
  tree_.Start(root_, view_->Waker());
  // Refresh reads path_.back(), so the root must be in place before ScanArrived is called.
  path_.push_back(tree_.Root());
  ScanArrived();
}

void UsageWindow::ScanArrived() {
  if (view_ == nullptr) return;
  // Comes first, so that the Refresh below already shows the tree without a trashed entry.
  TakeTrashAnswer();
  const ScanProgress progress = tree_.TakeArrived();
  if (scanning_ && progress.done) {
    scanning_ = false;
    view_->HideProgress();
  } else if (scanning_) {
    // At least 1, so an empty drive does not divide by zero. With 200 bytes in use and 50 read the
    // bar stands at 250; more read than in use stops at 1000.
    const std::uint64_t whole = std::max<std::uint64_t>(usedBytes_, 1);
    const auto permille = static_cast<int>(std::min<std::uint64_t>(progress.bytes * 1000 / whole, 1000));
    view_->ShowProgress(permille, ProgressText(progress));
  }
  Refresh();
}

// The shown folder's entries again, biggest first (an entry's place in the
// tree, which a scan never changes, breaks ties, so equal entries hold still
// while the scan goes on), the chosen entry kept chosen.
void UsageWindow::Refresh() {
  if (selected_ >= 0) {
    Refresh(rows_[static_cast<std::size_t>(selected_)]);
  } else {
    Refresh(std::nullopt);
  }
}

void UsageWindow::Refresh(std::optional<EntryId> chosen) {
  const EntryId shown = path_.back();
  const std::vector<EntryId> children = tree_.Children(shown);
  std::vector<EntryFacts> facts;
  facts.reserve(children.size());
  for (EntryId e : children) facts.push_back(tree_.Facts(e));
  // Positions are sorted, not the facts themselves, which carry their names.
  std::vector<std::size_t> order(children.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&facts, &children](std::size_t a, std::size_t b) {
    if (facts[a].allocated != facts[b].allocated) return facts[a].allocated > facts[b].allocated;
    return children[a] < children[b];
  });
  const std::uint64_t whole = tree_.Facts(shown).allocated;
  rows_.clear();
  std::vector<EntryRow> lines;
  selected_ = -1;
  // The list holds the biggest entries; the rest, each too small to matter,
  // share one line (the map still draws them all).
  std::uint64_t restBytes = 0;
  std::uint64_t restFiles = 0;
  for (const std::size_t i : order) {
    const EntryFacts& entry = facts[i];
    // The size before the push is the index this entry is about to get.
    if (chosen && children[i] == *chosen) selected_ = static_cast<int>(rows_.size());
    if (rows_.size() < design::kListedRows) {
      lines.push_back({NameText(entry.name), SizeText(entry.allocated), ShareText(entry.allocated, whole),
                       FilesText(entry.files), entry.folder});
    } else {
      restBytes += entry.allocated;
      restFiles += entry.files;
    }
    // Every entry goes in, listed or not, because the map can choose those past the list's end.
    // With 1500 entries rows_ has 1500 and the list 1001 lines, the last one standing for 500.
    rows_.push_back(children[i]);
  }
  if (rows_.size() > design::kListedRows) {
    lines.push_back({RestText(rows_.size() - design::kListedRows), SizeText(restBytes), ShareText(restBytes, whole),
                     FilesText(restFiles), false});
  }
  // Without a choice the biggest entry is chosen, so the keys act at once.
  if (selected_ < 0 && !rows_.empty()) selected_ = 0;
  std::vector<rt::Text> crumbs{drive_};
  for (std::size_t i = 1; i < path_.size(); ++i) crumbs.push_back(NameText(tree_.Facts(path_[i]).name));
  view_->ShowPath(crumbs);
  // An entry chosen in the map beyond the listed rows has no line of its own, so the list marks
  // none.
  view_->ShowEntries(lines, selected_ < ListedRows() ? selected_ : -1);
  ShowMap();
  ShowActions();
}

void UsageWindow::ShowMap() {
  tiles_ = LayOutMap(tree_, rows_, mapWidth_, mapHeight_, mapScale_);
  view_->ShowMap(tiles_, selected_);
}

void UsageWindow::ShowActions() {
  const bool chosen = selected_ >= 0;
  view_->EnableActions(chosen, chosen && trashing_ == nullptr, path_.size() > 1);
}

int UsageWindow::ListedRows() const {
  return static_cast<int>(std::min<std::size_t>(rows_.size(), design::kListedRows));
}

void UsageWindow::lstEntries_Click(int row) {
  // Index -1 passes and clears the choice; the shared last line is refused, as it stands for no
  // single entry.
  if (view_ == nullptr || row < -1 || row >= ListedRows()) return;
  selected_ = row;
  // The layout does not depend on the choice, so the tiles are reused.
  view_->ShowMap(tiles_, selected_);
  ShowActions();
}

void UsageWindow::lstEntries_DblClick(int row) {
  if (row < ListedRows()) Activate(row);
}

// A folder is entered; a file is only chosen.
void UsageWindow::Activate(int row) {
  if (view_ == nullptr || row < 0 || row >= static_cast<int>(rows_.size())) return;
  const EntryId entry = rows_[static_cast<std::size_t>(row)];
  if (tree_.Facts(entry).folder) {
    Enter(entry);
  } else {
    Refresh(entry);
  }
}

void UsageWindow::Enter(EntryId folder) {
  path_.push_back(folder);
  Refresh(std::nullopt);
}

void UsageWindow::picMap_Click(int x, int y) {
  const int row = RowAt(tiles_, x, y);
  if (view_ == nullptr || row < 0) return;
  Refresh(rows_[static_cast<std::size_t>(row)]);
}

void UsageWindow::picMap_DblClick(int x, int y) { Activate(RowAt(tiles_, x, y)); }

void UsageWindow::picMap_Resize(int width, int height, double scale) {
  // Kept even without a view, so that the first map drawn after loading has the right size.
  mapWidth_ = width;
  mapHeight_ = height;
  mapScale_ = scale;
  if (view_ != nullptr) ShowMap();
}

void UsageWindow::Form_KeyDown(int keyCode, int shift) {
  if (view_ == nullptr) return;
  if (keyCode == kKeyReturn && shift == 0) {
    Activate(selected_);
  } else if ((keyCode == kKeyBack && shift == 0) || (keyCode == kKeyLeft && shift == kShiftAlt)) {
    btnUp_Click();
  } else if (keyCode == kKeyDelete && shift == 0) {
    btnTrash_Click();
  }
}

void UsageWindow::crumb_Click(int level) {
  // The last crumb is the folder already shown, so a click on it does nothing.
  if (view_ == nullptr || level < 0 || static_cast<std::size_t>(level) + 1 >= path_.size()) return;
  const EntryId left = path_[static_cast<std::size_t>(level) + 1];
  path_.resize(static_cast<std::size_t>(level) + 1);
  // The folder come up from is chosen, so Return goes back in.
  Refresh(left);
}

void UsageWindow::btnUp_Click() {
  // The parent is the last crumb but one: a path of 4 gives level 2, which leaves 3.
  if (path_.size() > 1) crumb_Click(static_cast<int>(path_.size()) - 2);
}

void UsageWindow::btnRescan_Click() {
  // A new scan would make the entry id held by a running move meaningless.
  if (view_ != nullptr && trashing_ == nullptr) StartScan();
}

void UsageWindow::btnOpen_Click() {
  if (view_ == nullptr || selected_ < 0) return;
  const EntryId entry = rows_[static_cast<std::size_t>(selected_)];
  // A file is shown through the folder that holds it.
  const EntryId folder = tree_.Facts(entry).folder ? entry : tree_.Parent(entry);
  if (!actions_.ShowFolder(tree_.PathOf(folder))) view_->ShowError(design::kNoFileManager);
}

// The entry leaves the tree only once the move has been done; meanwhile
// another move or a new scan waits.
void UsageWindow::btnTrash_Click() {
  if (view_ == nullptr || selected_ < 0 || trashing_ != nullptr) return;
  const EntryId entry = rows_[static_cast<std::size_t>(selected_)];
  if (!view_->Confirm(TrashQuestion(tree_.Facts(entry)))) return;
  trashing_ = std::make_shared<Trashing>();
  trashing_->entry = entry;
  ShowActions();
  actions_.MoveToTrash(tree_.PathOf(entry), [trashing = trashing_, wake = view_->Waker()](rt::Text failure) {
    {
      std::lock_guard lock(trashing->mutex);
      trashing->answer = std::move(failure);
    }
    wake();
  });
}

void UsageWindow::TakeTrashAnswer() {
  if (trashing_ == nullptr) return;
  std::optional<rt::Text> answer;
  {
    std::lock_guard lock(trashing_->mutex);
    answer = trashing_->answer;
  }
  if (!answer) return;
  const EntryId entry = trashing_->entry;
  // Cleared before the error is shown: a message box handles messages, and a wake arriving then
  // would report the same answer again.
  trashing_.reset();
  if (answer->empty()) {
    tree_.Remove(entry);
    Refresh(std::nullopt);
  } else {
    ShowActions();
    view_->ShowError(*answer);
  }
}

}  // namespace usage
