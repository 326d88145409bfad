/*
 * Shows the usage core's state in Qt widgets and passes clicks, keys and the close back to it. The
 * core calls the view's methods to fill the path, list, map and progress; the widgets' signals
 * call the core's handlers with row or level numbers. Scan threads do not touch the widgets: they
 * call the function from Waker, which queues ScanArrived on the window's own thread. ShowPath has
 * to precede ShowEntries, because it decides whether the list keeps its scroll position.
 */
#include "usage/qt/frmUsage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <atomic>
#include <mutex>

#include "usage/qt/tree_map_widget.h"
#include "usage/usage_design.h"

namespace {

QString Q(const rt::Text& text) { return QString::fromStdU16String(text); }

QPushButton* Button(const char16_t* caption, const char* name) {
  auto* button = new QPushButton(QString::fromStdU16String(caption));
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// The scan's wakes, from its threads: one queued call to the core at a time,
// none once the window is gone.
class frmUsage::Wakes final {
 public:
  explicit Wakes(frmUsage& window) : window_(&window) {}

  // Callable from any thread. While a call is queued, further wakes fold into it: five wakes
  // before the window's thread gets to run cause one ScanArrived.
  void Wake() {
    std::lock_guard lock(mutex_);
    if (window_ == nullptr || pending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        window_,
        [this, self = window_->wakes_] {
          // Cleared before the core is called, so that a wake arriving during ScanArrived queues a
          // new call instead of being lost. The mutex is not held here: ScanArrived may end in
          // WindowGoing, which takes it. The captured self keeps this object alive until the call
          // is done.
          pending_ = false;
          if (window_ != nullptr) window_->core_.ScanArrived();
        },
        Qt::QueuedConnection);
  }

  // Taking the mutex waits for a Wake that is just using the window pointer; later wakes find null
  // and return.
  void WindowGoing() {
    std::lock_guard lock(mutex_);
    window_ = nullptr;
  }

 private:
  std::mutex mutex_;
  frmUsage* window_;
  std::atomic<bool> pending_{false};
};

// The widgets are created without a parent; the layouts and the splitter below adopt them, so the
// window then deletes them as its children.
frmUsage::frmUsage(usage::UsageWindow& core)
    : crumbs(new QWidget),
      btnUp(Button(usage::design::kUp, "btnUp")),
      btnRescan(Button(usage::design::kRescan, "btnRescan")),
      btnOpen(Button(usage::design::kOpen, "btnOpen")),
      btnTrash(Button(usage::design::kTrash, "btnTrash")),
      picMap(new TreeMapWidget(core, nullptr)),
      lstEntries(new QTreeWidget),
      barProgress(new QProgressBar),
      lblProgress(new QLabel),
      core_(core),
      crumbRow_(new QHBoxLayout(crumbs)),
      wakes_(std::make_shared<Wakes>(*this)) {
  setObjectName(QStringLiteral("frmUsage"));
  // Closing leaves the object in existence, so closeEvent can finish and emit closed() before
  // anything destroys it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The design's size, or as much of a small (or dense) screen as leaves its edges free.
  QSize size(usage::design::kWindowWidth, usage::design::kWindowHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Nine tenths of the free area is the limit: 1280 by 720 allows at most 1152 by 648.
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);

  crumbRow_->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(crumbs, 1);
  for (QPushButton* button : {btnUp, btnRescan, btnOpen, btnTrash}) {
    button->setAutoDefault(false);
    top->addWidget(button);
  }

  lstEntries->setObjectName(QStringLiteral("lstEntries"));
  lstEntries->setRootIsDecorated(false);
  lstEntries->setUniformRowHeights(true);
  lstEntries->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList headers;
  for (const char16_t* column : usage::design::kColumns) headers << QString::fromStdU16String(column);
  lstEntries->setHeaderLabels(headers);
  lstEntries->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lstEntries->header()->setStretchLastSection(false);
  for (int column = 1; column < 4; ++column)
    lstEntries->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // The focused list or map receives keys before the window does. The filter lets ForwardKey take
  // the window's keys before the widget handles them itself.
  lstEntries->installEventFilter(this);
  picMap->installEventFilter(this);

  auto* split = new QSplitter(Qt::Horizontal);
  split->addWidget(picMap);
  split->addWidget(lstEntries);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({usage::design::kWindowWidth * 3 / 5, usage::design::kWindowWidth * 2 / 5});

  barProgress->setObjectName(QStringLiteral("barProgress"));
  // The range matches the permille of ShowProgress: 250 fills a quarter of the bar.
  barProgress->setRange(0, 1000);
  barProgress->setTextVisible(false);
  lblProgress->setObjectName(QStringLiteral("lblProgress"));
  lblProgress->setTextFormat(Qt::PlainText);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(barProgress, 1);
  bottom->addWidget(lblProgress, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(split, 1);
  layout->addLayout(bottom);

  connect(btnUp, &QPushButton::clicked, this, [this] { core_.btnUp_Click(); });
  connect(btnRescan, &QPushButton::clicked, this, [this] { core_.btnRescan_Click(); });
  connect(btnOpen, &QPushButton::clicked, this, [this] { core_.btnOpen_Click(); });
  connect(btnTrash, &QPushButton::clicked, this, [this] { core_.btnTrash_Click(); });
  // Items are added in the order of the core's rows, so an item's index is the core's row number;
  // -1 reports that nothing is selected.
  connect(lstEntries, &QTreeWidget::itemSelectionChanged, this, [this] {
    const QList<QTreeWidgetItem*> chosen = lstEntries->selectedItems();
    core_.lstEntries_Click(chosen.isEmpty() ? -1 : lstEntries->indexOfTopLevelItem(chosen.front()));
  });
  connect(lstEntries, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { core_.lstEntries_DblClick(lstEntries->indexOfTopLevelItem(item)); });
}

// Also covers a window destroyed without a close; after a close the repeated call changes nothing.
frmUsage::~frmUsage() { wakes_->WindowGoing(); }

void frmUsage::SetTitle(const rt::Text& title) { setWindowTitle(Q(title)); }

// An unchanged path keeps its crumb buttons, so the updates of a running scan do not replace one
// while it is being pressed. samePath_ stays set for the ShowEntries that follows.
void frmUsage::ShowPath(const std::vector<rt::Text>& path) {
  samePath_ = path == shownPath_;
  if (samePath_) return;
  shownPath_ = path;
  // takeAt hands over the layout item but not its widget, so both are deleted. The trailing
  // stretch has no widget, and deleting null does nothing.
  while (QLayoutItem* item = crumbRow_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (std::size_t level = 0; level < path.size(); ++level) {
    if (level > 0) crumbRow_->addWidget(new QLabel(QStringLiteral("›")));
    auto* crumb = new QPushButton(Q(path[level]));
    crumb->setFlat(true);
    crumb->setAutoDefault(false);
    crumb->setFocusPolicy(Qt::NoFocus);
    crumb->setObjectName(QStringLiteral("crumb(%1)").arg(level));
    // The level is captured by value and is the crumb's index in the path, 0 for the first.
    connect(crumb, &QPushButton::clicked, this, [this, level] { core_.crumb_Click(static_cast<int>(level)); });
    crumbRow_->addWidget(crumb);
  }
  crumbRow_->addStretch(1);
}

void frmUsage::ShowEntries(const std::vector<usage::EntryRow>& rows, int selected) {
  // Clearing and refilling would otherwise emit itemSelectionChanged and report selections to the
  // core that the user did not make.
  const QSignalBlocker quiet(lstEntries);
  const bool hadFocus = lstEntries->hasFocus();
  // The rows are new at every batch of a running scan: the list of the same
  // folder stays where it was scrolled to.
  const int scrolled = lstEntries->verticalScrollBar()->value();
  lstEntries->clear();
  QList<QTreeWidgetItem*> items;
  for (const usage::EntryRow& row : rows) {
    auto* item = new QTreeWidgetItem(QStringList{Q(row.name), Q(row.size), Q(row.share), Q(row.files)});
    for (int column = 1; column < 4; ++column) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    items << item;
  }
  lstEntries->addTopLevelItems(items);
  if (selected >= 0 && selected < items.size()) {
    lstEntries->setCurrentItem(items[selected]);
  } else if (!items.isEmpty()) {
    // The keyboard's place without a choice: the first row, unselected.
    lstEntries->setCurrentItem(items.front(), 0, QItemSelectionModel::NoUpdate);
  }
  // Set after the current item, since choosing that can scroll the list. Another folder skips this
  // and does not inherit the old position.
  if (samePath_) lstEntries->verticalScrollBar()->setValue(scrolled);
  if (hadFocus) lstEntries->setFocus();
}

void frmUsage::ShowMap(const std::vector<usage::MapTile>& tiles, int selected) { picMap->Show(tiles, selected); }

void frmUsage::ShowProgress(int permille, const rt::Text& line) {
  barProgress->setValue(permille);
  lblProgress->setText(Q(line));
  barProgress->show();
  lblProgress->show();
}

void frmUsage::HideProgress() {
  barProgress->hide();
  lblProgress->hide();
}

void frmUsage::EnableActions(bool open, bool trash, bool up) {
  btnOpen->setEnabled(open);
  btnTrash->setEnabled(trash);
  btnUp->setEnabled(up);
}

// No is the default button, so a stray Return does not confirm. The box runs its own event loop
// until answered, and queued scan wakes can reach the core meanwhile.
bool frmUsage::Confirm(const rt::Text& question) {
  return QMessageBox::question(this, windowTitle(), Q(question), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void frmUsage::ShowError(const rt::Text& message) { QMessageBox::warning(this, windowTitle(), Q(message)); }

// The function shares ownership of Wakes, not of the window, so a scan thread may still call it
// after the window is gone; it then does nothing.
std::function<void()> frmUsage::Waker() {
  return [wakes = wakes_] { wakes->Wake(); };
}

void frmUsage::Show() {
  show();
  raise();
  activateWindow();
  // The list gets the focus so that the keyboard works at once.
  lstEntries->setFocus();
}

void frmUsage::Close() { close(); }

// Wakes are cut off first, so the core gets no ScanArrived while or after it unloads; closed()
// goes out last. closing_ is set before Form_Unload, so a close triggered from there, or a later
// one, is accepted without unloading twice.
void frmUsage::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_) return;
  closing_ = true;
  wakes_->WindowGoing();
  core_.Form_Unload();
  emit closed();
}

// Modifiers are compared for equality, so Ctrl+Return or Shift+Delete is not taken. The keypad
// modifier counts as plain, which lets the keypad's Enter work like Return. Delete is forwarded as
// well.
bool frmUsage::ForwardKey(const QKeyEvent& key) {
  const bool alt = key.modifiers() == Qt::AltModifier;
  const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
  int code = 0;
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && plain) code = usage::kKeyReturn;
  if (key.key() == Qt::Key_Backspace && plain) code = usage::kKeyBack;
  if (key.key() == Qt::Key_Left && alt) code = usage::kKeyLeft;
  if (key.key() == Qt::Key_Delete && plain) code = usage::kKeyDelete;
  if (code == 0) return false;
  core_.Form_KeyDown(code, alt ? usage::kShiftAlt : 0);
  return true;
}

bool frmUsage::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the event here, so the list or map does not act on the same key.
  if (event->type() == QEvent::KeyPress && ForwardKey(*static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

// Gets the keys that the focused child left unhandled, for instance while a button has the focus.
void frmUsage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  if (!ForwardKey(*event)) QWidget::keyPressEvent(event);
}
