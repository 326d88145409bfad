#include "usage/usage_window.h"

#include <algorithm>
#include <mutex>

#include "usage/entry_text.h"
#include "usage/usage_design.h"

namespace usage {

struct UsageWindow::Trashing final {
  EntryId entry = 0;
  std::mutex mutex;
  std::optional<rt::Text> answer;
};

UsageWindow::UsageWindow(UsageTree& tree, EntryActions& actions, rt::Text drive, std::string root,
                         std::uint64_t usedBytes)
    : tree_(tree), actions_(actions), drive_(std::move(drive)), root_(std::move(root)), usedBytes_(usedBytes) {}

UsageWindow::~UsageWindow() { Form_Unload(); }

void UsageWindow::Form_Load(UsageView& view) {
  if (view_ != nullptr) return;
  view_ = &view;
  view_->SetTitle(design::kTitlePrefix + drive_);
  StartScan();
  view_->Show();
}

void UsageWindow::Form_Unload() {
  if (view_ == nullptr) return;
  tree_.Cancel();
  view_ = nullptr;
}

void UsageWindow::StartScan() {
  path_.clear();
  rows_.clear();
  selected_ = -1;
  scanning_ = true;
  tree_.Start(root_, view_->Waker());
  path_.push_back(tree_.Root());
  ScanArrived();
}

void UsageWindow::ScanArrived() {
  if (view_ == nullptr) return;
  TakeTrashAnswer();
  const ScanProgress progress = tree_.TakeArrived();
  if (scanning_ && progress.done) {
    scanning_ = false;
    view_->HideProgress();
  } else if (scanning_) {
    const std::uint64_t whole = std::max<std::uint64_t>(usedBytes_, 1);
    const auto permille = static_cast<int>(std::min<std::uint64_t>(progress.bytes * 1000 / whole, 1000));
    view_->ShowProgress(permille, ProgressText(progress));
  }
  Refresh();
}

// The shown folder's entries again, biggest first (names break ties, so the
// order holds still while sizes grow), the chosen entry kept chosen.
void UsageWindow::Refresh() {
  if (selected_ >= 0) {
    Refresh(rows_[static_cast<std::size_t>(selected_)]);
  } else {
    Refresh(std::nullopt);
  }
}

void UsageWindow::Refresh(std::optional<EntryId> chosen) {
  const EntryId shown = path_.back();
  std::vector<std::pair<EntryFacts, EntryId>> entries;
  for (EntryId e : tree_.Children(shown)) entries.emplace_back(tree_.Facts(e), e);
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    if (a.first.allocated != b.first.allocated) return a.first.allocated > b.first.allocated;
    return a.first.name < b.first.name;
  });
  const std::uint64_t whole = tree_.Facts(shown).allocated;
  rows_.clear();
  std::vector<EntryRow> lines;
  selected_ = -1;
  for (const auto& [facts, id] : entries) {
    if (chosen && id == *chosen) selected_ = static_cast<int>(rows_.size());
    rows_.push_back(id);
    lines.push_back({NameText(facts.name), SizeText(facts.allocated), ShareText(facts.allocated, whole),
                     FilesText(facts.files), facts.folder});
  }
  // Without a choice the biggest entry is chosen, so the keys act at once.
  if (selected_ < 0 && !rows_.empty()) selected_ = 0;
  std::vector<rt::Text> crumbs{drive_};
  for (std::size_t i = 1; i < path_.size(); ++i) crumbs.push_back(NameText(tree_.Facts(path_[i]).name));
  view_->ShowPath(crumbs);
  view_->ShowEntries(lines, selected_);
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

void UsageWindow::lstEntries_Click(int row) {
  if (view_ == nullptr || row < -1 || row >= static_cast<int>(rows_.size())) return;
  selected_ = row;
  view_->ShowMap(tiles_, selected_);
  ShowActions();
}

void UsageWindow::lstEntries_DblClick(int row) {
  if (view_ == nullptr || row < 0 || row >= static_cast<int>(rows_.size())) return;
  const EntryId entry = rows_[static_cast<std::size_t>(row)];
  if (tree_.Facts(entry).folder) {
    Enter(entry);
  } else {
    lstEntries_Click(row);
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

void UsageWindow::picMap_DblClick(int x, int y) { lstEntries_DblClick(RowAt(tiles_, x, y)); }

void UsageWindow::picMap_Resize(int width, int height, double scale) {
  mapWidth_ = width;
  mapHeight_ = height;
  mapScale_ = scale;
  if (view_ != nullptr) ShowMap();
}

void UsageWindow::Form_KeyDown(int keyCode, int shift) {
  if (view_ == nullptr) return;
  if (keyCode == kKeyReturn && shift == 0) {
    lstEntries_DblClick(selected_);
  } else if ((keyCode == kKeyBack && shift == 0) || (keyCode == kKeyLeft && shift == kShiftAlt)) {
    btnUp_Click();
  } else if (keyCode == kKeyDelete && shift == 0) {
    btnTrash_Click();
  }
}

void UsageWindow::crumb_Click(int level) {
  if (view_ == nullptr || level < 0 || static_cast<std::size_t>(level) + 1 >= path_.size()) return;
  const EntryId left = path_[static_cast<std::size_t>(level) + 1];
  path_.resize(static_cast<std::size_t>(level) + 1);
  // The folder come up from is chosen, so Return goes back in.
  Refresh(left);
}

void UsageWindow::btnUp_Click() {
  if (path_.size() > 1) crumb_Click(static_cast<int>(path_.size()) - 2);
}

void UsageWindow::btnRescan_Click() {
  if (view_ != nullptr && trashing_ == nullptr) StartScan();
}

void UsageWindow::btnOpen_Click() {
  if (view_ == nullptr || selected_ < 0) return;
  const EntryId entry = rows_[static_cast<std::size_t>(selected_)];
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
