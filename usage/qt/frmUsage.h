#pragma once
// The usage window: "使用状況 – <drive>" with the breadcrumb, the buttons
// 上へ, 再スキャン, 開く and ごみ箱へ移動, the tree map and the list of the shown
// folder's entries side by side, and the scan's progress below; the view of the
// usage core (usage/usage_window.h). Every close destroys it.

#include <QWidget>

#include <memory>

#include "usage/usage_window.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TreeMapWidget;

class frmUsage final : public QWidget, public usage::UsageView {
  Q_OBJECT

 public:
  explicit frmUsage(usage::UsageWindow& core);
  ~frmUsage() override;

  QWidget* const crumbs;
  QPushButton* const btnUp;
  QPushButton* const btnRescan;
  QPushButton* const btnOpen;
  QPushButton* const btnTrash;
  TreeMapWidget* const picMap;
  QTreeWidget* const lstEntries;
  QProgressBar* const barProgress;
  QLabel* const lblProgress;

  // The core's view.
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

 signals:
  // A close was carried out (the core's Close, the close button or Esc).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Forwards Return, Backspace and Alt+Left; true when the key was one of them.
  bool ForwardKey(const QKeyEvent& key);

  class Wakes;
  usage::UsageWindow& core_;
  QHBoxLayout* crumbRow_;
  std::shared_ptr<Wakes> wakes_;
  std::vector<rt::Text> shownPath_;
  bool samePath_ = false;
  bool closing_ = false;
};
