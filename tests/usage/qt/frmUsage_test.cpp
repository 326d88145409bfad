#include <gtest/gtest.h>

#include <thread>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "tests/support/fake_usage_tree.h"
#include "usage/qt/frmUsage.h"
#include "usage/qt/tree_map_widget.h"

namespace {

class NoActions final : public usage::EntryActions {
 public:
  bool ShowFolder(const std::string&) override { return true; }
  void MoveToTrash(const std::string&, std::function<void(rt::Text)>) override {}
};

constexpr std::uint64_t kMiB = 1024 * 1024;

// frmUsage over the usage core and a tree of the test's own: docs (a folder of
// 30 MiB) and a.iso (50 MiB).
class FrmUsageTest : public ::testing::Test {
 protected:
  FrmUsageTest() {
    const usage::EntryId docs = tree.Add(0, "docs", 0, true);
    tree.Add(docs, "paper.pdf", 30 * kMiB, false);
    tree.Add(0, "a.iso", 50 * kMiB, false);
    tree.progress.done = true;
    core.Form_Load(window);
    QApplication::processEvents();
  }

  QStringList Names() const {
    QStringList names;
    for (int i = 0; i < window.lstEntries->topLevelItemCount(); ++i)
      names << window.lstEntries->topLevelItem(i)->text(0);
    return names;
  }

  test::FakeUsageTree tree;
  NoActions actions;
  usage::UsageWindow core{tree, actions, u"/data", "/data", 100 * kMiB};
  frmUsage window{core};
};

// The window carries the drive in its title, lists the entries biggest first
// with their figures, and the keys on the list go in and back up.
TEST_F(FrmUsageTest, ListsBySizeAndKeysGoInAndUp) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("使用状況 – /data"));
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("a.iso"), QStringLiteral("docs")}));
  EXPECT_EQ(window.lstEntries->topLevelItem(1)->text(1), QStringLiteral("30MB"));
  EXPECT_EQ(window.lstEntries->topLevelItem(1)->text(2), QStringLiteral("37.5%"));
  EXPECT_FALSE(window.barProgress->isVisible());

  QTest::keyClick(window.lstEntries, Qt::Key_Down);
  QTest::keyClick(window.lstEntries, Qt::Key_Return);
  EXPECT_EQ(Names(), QStringList{QStringLiteral("paper.pdf")});
  EXPECT_TRUE(window.btnUp->isEnabled());
  QTest::keyClick(window.lstEntries, Qt::Key_Backspace);
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("a.iso"), QStringLiteral("docs")}));
  EXPECT_EQ(window.lstEntries->currentItem()->text(0), QStringLiteral("docs"));

  QTest::keyClick(window.lstEntries, Qt::Key_Return);
  QTest::keyClick(window.lstEntries, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Names().size(), 2);
}

// A new scan shows the bar; a wake from a scanning thread reaches the window
// thread as a call to the core: the progress it finds is shown.
TEST_F(FrmUsageTest, WakeFromAnotherThreadShowsProgress) {
  tree.progress = {0, 0, "/data", false};
  window.btnRescan->click();
  EXPECT_FALSE(window.barProgress->isHidden());
  tree.progress = {7, 20 * kMiB, "/data/docs", false};
  std::thread scanning([wake = tree.arrived] { wake(); });
  scanning.join();
  QApplication::processEvents();
  EXPECT_EQ(window.lblProgress->text(), QString::fromUtf8("7 ファイル  20MB  /data/docs"));
  EXPECT_EQ(window.barProgress->value(), 200);
}

// Every close tells of itself once and stops the scan.
TEST_F(FrmUsageTest, CloseStopsTheScanAndTellsOnce) {
  QSignalSpy closed(&window, &frmUsage::closed);
  const int cancels = tree.cancels;
  QTest::keyClick(&window, Qt::Key_Escape);
  window.Close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(tree.cancels, cancels + 1);
  EXPECT_FALSE(core.Loaded());
}

}  // namespace
