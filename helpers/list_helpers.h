#pragma once
// The helper methods of cFunc for list box and grid reordering, and the two
// small control interfaces they work on. The GUI library adapts its list and
// table widgets to these interfaces (helpers/qt/list_adapters.h).

#include <cstdint>

#include "runtime/text.h"

namespace helpers {

// A list box as the reordering methods see it: text entries, one selection.
class ListBox {
 public:
  virtual ~ListBox() = default;

  // The selected entry's index from 0; -1 when nothing is selected.
  virtual int ListIndex() const = 0;
  // Selects the entry; counts as a selection change for the list's own handlers.
  virtual void SetListIndex(int index) = 0;
  virtual int ListCount() const = 0;
  // The text of the selected entry.
  virtual rt::Text SelectedText() const = 0;
  virtual void Clear() = 0;
  virtual void AddItem(const rt::Text& text) = 0;
};

// A grid of text cells whose row 0 is the header row, reached through a current
// cell as the reordering methods see it.
class Grid {
 public:
  virtual ~Grid() = default;

  // The current row and column; -1 when the grid has no current cell.
  virtual int Row() const = 0;
  virtual void SetRow(int row) = 0;
  virtual int Col() const = 0;
  virtual void SetCol(int col) = 0;
  virtual std::int32_t Rows() const = 0;
  virtual int Cols() const = 0;
  // The text of the current cell.
  virtual rt::Text Text() const = 0;
  virtual void SetText(const rt::Text& text) = 0;
};

// cFunc's methods that move an entry of a list box or a grid row up or down.
class ListHelpers {
 public:
  // Move the selected entry one place up or down and keep it selected. The list
  // is rebuilt from its texts: every entry is selected in turn while it is read,
  // and per-entry data other than the text is not carried over. Nothing changes
  // when the entry is already at that end or nothing is selected.
  void S_LstUp(ListBox& lst) const;
  void S_LstDown(ListBox& lst) const;

  // Move the texts of columns 1 and 2 of the current row one row up or down and
  // make that row current (the current column is then 2). Other columns keep
  // their texts in place; the header row 0 never moves. Nothing changes on the
  // header row, at the edge of the data rows, without a current cell, or in a
  // grid of fewer than three columns.
  void S_LstUp2(Grid& lst) const;
  void S_LstDown2(Grid& lst) const;
};

}  // namespace helpers
