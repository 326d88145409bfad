#pragma once
// Qt's list and table widgets seen as the list box and grid the reordering
// methods of cFunc work on. An adapter borrows the widget; it holds no state
// of its own, so it may be made for one call and dropped.

#include "helpers/list_helpers.h"

class QListWidget;
class QTableWidget;

namespace helpers::qt {

// A QListWidget as a list box: the selection index is the current row while
// that row is selected, and selecting an entry makes it current and the only
// selected one, which emits the widget's selection-change signals.
class ListWidgetBox final : public helpers::ListBox {
 public:
  explicit ListWidgetBox(QListWidget& list) : list_(list) {}

  int ListIndex() const override;
  void SetListIndex(int index) override;
  int ListCount() const override;
  rt::Text SelectedText() const override;
  void Clear() override;
  void AddItem(const rt::Text& text) override;

 private:
  QListWidget& list_;
};

// A QTableWidget as a grid: the table's row 0 is the grid's header row (the
// table's own header view is not part of the grid), the current cell is the
// table's current cell, and a cell without an item reads as the empty text.
class TableWidgetGrid final : public helpers::Grid {
 public:
  explicit TableWidgetGrid(QTableWidget& table) : table_(table) {}

  int Row() const override;
  void SetRow(int row) override;
  int Col() const override;
  void SetCol(int col) override;
  std::int32_t Rows() const override;
  int Cols() const override;
  rt::Text Text() const override;
  void SetText(const rt::Text& text) override;

 private:
  QTableWidget& table_;
};

}  // namespace helpers::qt
