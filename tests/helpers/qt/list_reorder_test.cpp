// Moving entries of real Qt list and table widgets through the cFunc methods.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <QStringList>
#include <QTableWidget>

#include <vector>

#include "helpers/cFunc.h"
#include "helpers/qt/list_adapters.h"

namespace {

enum class Move { Up, Down };

QStringList Entries(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

// Reads the selection through the same adapter that the moves use, with -1 for none.
int SelectedRow(QListWidget& list) { return helpers::qt::ListWidgetBox(list).ListIndex(); }

// The adapter only wraps the widget for the length of one call, so the test can inspect the widget
// directly afterwards.
void Apply(QListWidget& list, Move move) {
  helpers::qt::ListWidgetBox box(list);
  if (move == Move::Up) {
    helpers::cFunc().S_LstUp(box);
  } else {
    helpers::cFunc().S_LstDown(box);
  }
}

// One move on a fresh list, with the order and the selected row that must result.
struct ListCase {
  const char* name;
  QStringList entries;
  int selected;  // -1: nothing selected
  Move move;
  QStringList expected;
  int expectedSelected;
};

class ListMoveTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListMoveTest, ReordersAndSelects) {
  const ListCase& c = GetParam();
  QListWidget list;
  list.addItems(c.entries);
  list.setCurrentRow(c.selected, QItemSelectionModel::ClearAndSelect);
  // The current row and the selection are separate things in Qt, so the case without a selection
  // clears the latter explicitly.
  if (c.selected < 0) list.clearSelection();
  // Stops the case here if the starting selection is not the intended one, since the results below
  // would then mean nothing.
  ASSERT_EQ(SelectedRow(list), c.selected);

  Apply(list, c.move);

  EXPECT_EQ(Entries(list), c.expected);
  EXPECT_EQ(SelectedRow(list), c.expectedSelected);
}

const QStringList kAbc{"a", "b", "c"};

// Besides the plain swaps, the rows cover the limits: the first entry cannot go up, the last
// cannot go down, and an empty list or one without a selection stays as it is. The function at the
// end turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Lists, ListMoveTest,
                         ::testing::Values(ListCase{"UpMiddle", kAbc, 1, Move::Up, {"b", "a", "c"}, 0},
                                           ListCase{"DownMiddle", kAbc, 1, Move::Down, {"a", "c", "b"}, 2},
                                           ListCase{"UpLast", kAbc, 2, Move::Up, {"a", "c", "b"}, 1},
                                           ListCase{"UpFirst", kAbc, 0, Move::Up, kAbc, 0},
                                           ListCase{"DownLast", kAbc, 2, Move::Down, kAbc, 2},
                                           ListCase{"UpNothingSelected", kAbc, -1, Move::Up, kAbc, -1},
                                           ListCase{"DownNothingSelected", kAbc, -1, Move::Down, kAbc, -1},
                                           ListCase{"UpEmpty", {}, -1, Move::Up, {}, -1},
                                           ListCase{"DownEmpty", {}, -1, Move::Down, {}, -1}),
                         [](const ::testing::TestParamInfo<ListCase>& row) { return std::string(row.param.name); });

TEST(ListMove, SelectionHandlerSeesTheWalkThroughEveryEntry) {
  QListWidget list;
  list.addItems(kAbc);
  // Starting at the last row matters, because currentRowChanged fires only on a change. From row 2
  // the walk's first step to 0 is a real change; from row 0 it would not be reported.
  list.setCurrentRow(2);
  std::vector<int> seen;
  // Connected after the starting row is set, so only what the move itself does is recorded.
  QObject::connect(&list, &QListWidget::currentRowChanged, [&](int row) { seen.push_back(row); });

  Apply(list, Move::Up);

  // The read walks 0, 1, 2; clearing drops the current row; the moved entry is selected last.
  ASSERT_GE(seen.size(), 5u);
  // Just the first four signals and the last one are fixed. What Qt reports while the list is
  // filled again may vary.
  EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{0, 1, 2, -1}));
  EXPECT_EQ(seen.back(), 1);
  EXPECT_EQ(Entries(list), (QStringList{"a", "c", "b"}));
}

TEST(ListMove, CasesThatDoNothingLeaveTheWidgetUntouched) {
  QListWidget list;
  list.addItems(kAbc);
  list.setCurrentRow(0);
  // The spies are created after the row is set, so their counts start at zero for the move.
  QSignalSpy rowChanges(&list, &QListWidget::currentRowChanged);
  QSignalSpy selectionChanges(&list, &QListWidget::itemSelectionChanged);
  QListWidgetItem* first = list.item(0);

  Apply(list, Move::Up);

  EXPECT_EQ(rowChanges.count(), 0);
  EXPECT_EQ(selectionChanges.count(), 0);
  // Comparing the pointer shows that the item itself was kept. A list cleared and refilled with
  // equal texts would pass a comparison of texts.
  EXPECT_EQ(list.item(0), first);
}

// A header row and three data rows, four columns; row 2, column 3 has no item.
void FillGrid(QTableWidget& table, int dataRows) {
  table.setRowCount(dataRows + 1);
  table.setColumnCount(4);
  // The table takes ownership of each item handed to setItem, so nothing here has to delete them.
  for (int col = 0; col < 4; ++col) table.setItem(0, col, new QTableWidgetItem(QString("H%1").arg(col)));
  for (int row = 1; row <= dataRows; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Leaves a cell whose item pointer is null, so the swaps must cope with it. The index counts
      // from 0 with the header as row 0, and a table of one data row has no such gap.
      if (row == 2 && col == 2) continue;
      table.setItem(row, col, new QTableWidgetItem(QString("r%1c%2").arg(row).arg(col)));
    }
  }
}

// Takes a copy of the grid as texts. A cell without an item reads as an empty text, so a gap and
// an item with empty text compare equal.
std::vector<QStringList> Cells(const QTableWidget& table) {
  std::vector<QStringList> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < table.columnCount(); ++col) {
      const QTableWidgetItem* item = table.item(row, col);
      cells << (item ? item->text() : QString());
    }
    rows.push_back(cells);
  }
  return rows;
}

void Apply(QTableWidget& table, Move move) {
  helpers::qt::TableWidgetGrid grid(table);
  if (move == Move::Up) {
    helpers::cFunc().S_LstUp2(grid);
  } else {
    helpers::cFunc().S_LstDown2(grid);
  }
}

// Only columns 1 and 2 travel. Row 2 gives "r2c1" and its missing cell to row 1 and receives
// "r1c1" and "r1c2", while columns 0 and 3 stay in their rows.
TEST(GridMove, UpSwapsColumnsOneAndTwoWithTheRowAbove) {
  QTableWidget table;
  FillGrid(table, 3);
  table.setCurrentCell(2, 0);

  Apply(table, Move::Up);

  const std::vector<QStringList> expected{{"H0", "H1", "H2", "H3"},
                                          {"r1c0", "r2c1", "", "r1c3"},
                                          {"r2c0", "r1c1", "r1c2", "r2c3"},
                                          {"r3c0", "r3c1", "r3c2", "r3c3"}};
  EXPECT_EQ(Cells(table), expected);
  EXPECT_EQ(table.currentRow(), 1);
  // The current cell follows the moved row but lands in column 2, although the move began in
  // column 0.
  EXPECT_EQ(table.currentColumn(), 2);
}

TEST(GridMove, DownSwapsColumnsOneAndTwoWithTheRowBelow) {
  QTableWidget table;
  FillGrid(table, 3);
  // Begins in column 3, unlike the upward test, and must still end in column 2.
  table.setCurrentCell(2, 3);

  Apply(table, Move::Down);

  const std::vector<QStringList> expected{{"H0", "H1", "H2", "H3"},
                                          {"r1c0", "r1c1", "r1c2", "r1c3"},
                                          {"r2c0", "r3c1", "r3c2", "r2c3"},
                                          {"r3c0", "r2c1", "", "r3c3"}};
  EXPECT_EQ(Cells(table), expected);
  EXPECT_EQ(table.currentRow(), 3);
  EXPECT_EQ(table.currentColumn(), 2);
}

// A grid and a starting row for which the move must change neither the cells nor the current cell.
struct GridNoOpCase {
  const char* name;
  int dataRows;
  int columns;
  int currentRow;  // -1: no current cell
  Move move;
};

class GridNoOpTest : public ::testing::TestWithParam<GridNoOpCase> {};

TEST_P(GridNoOpTest, LeavesCellsAndCurrentCellAsTheyWere) {
  const GridNoOpCase& c = GetParam();
  QTableWidget table;
  FillGrid(table, c.dataRows);
  // Narrowing after the fill drops the surplus columns. With two columns left there is no column 2
  // to swap, so even a move with a row below does nothing.
  table.setColumnCount(c.columns);
  // A new table has no current cell, so for -1 it is enough to set none.
  if (c.currentRow >= 0) table.setCurrentCell(c.currentRow, 0);
  const std::vector<QStringList> before = Cells(table);
  const int column = table.currentColumn();

  Apply(table, c.move);

  EXPECT_EQ(Cells(table), before);
  EXPECT_EQ(table.currentRow(), c.currentRow);
  EXPECT_EQ(table.currentColumn(), column);
}

// Row 0 is the header: it does not move, and row 1 does not rise into its place. The other rows
// cover the last row, a single data row in both directions, no current cell and too few columns.
INSTANTIATE_TEST_SUITE_P(Grids, GridNoOpTest,
                         ::testing::Values(GridNoOpCase{"UpFirstDataRow", 3, 4, 1, Move::Up},
                                           GridNoOpCase{"DownLastRow", 3, 4, 3, Move::Down},
                                           GridNoOpCase{"UpHeader", 3, 4, 0, Move::Up},
                                           GridNoOpCase{"DownHeader", 3, 4, 0, Move::Down},
                                           GridNoOpCase{"UpOneDataRow", 1, 4, 1, Move::Up},
                                           GridNoOpCase{"DownOneDataRow", 1, 4, 1, Move::Down},
                                           GridNoOpCase{"UpNoCurrentCell", 3, 4, -1, Move::Up},
                                           GridNoOpCase{"DownNoCurrentCell", 3, 4, -1, Move::Down},
                                           GridNoOpCase{"DownTwoColumns", 3, 2, 1, Move::Down}),
                         [](const ::testing::TestParamInfo<GridNoOpCase>& row) { return std::string(row.param.name); });

}  // namespace
