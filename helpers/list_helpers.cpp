#include "helpers/list_helpers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace helpers {

namespace {

// Reads the entries by selecting each in turn, so the list's selection handlers
// see the walk as they would when the user stepped through the list.
std::vector<rt::Text> ReadEntries(ListBox& lst) {
  std::vector<rt::Text> entries;
  for (int i = 0; i < lst.ListCount(); ++i) {
    lst.SetListIndex(i);
    entries.push_back(lst.SelectedText());
  }
  return entries;
}

void MoveSelectedEntry(ListBox& lst, int offset) {
  const int selected = lst.ListIndex();
  const int target = selected + offset;
  if (selected < 0 || target < 0 || target >= lst.ListCount()) return;

  std::vector<rt::Text> entries = ReadEntries(lst);
  // A selection handler that shrank the list while it was read leaves nothing to move.
  if (static_cast<std::size_t>(std::max(selected, target)) >= entries.size()) return;
  std::swap(entries[static_cast<std::size_t>(selected)], entries[static_cast<std::size_t>(target)]);

  lst.Clear();
  for (const rt::Text& entry : entries) lst.AddItem(entry);
  lst.SetListIndex(target);
}

// Reads one column from the header row down, swaps the two rows' texts and
// writes the data rows back; the header cell is read but never written.
void SwapInColumn(Grid& lst, int col, int row, int target) {
  lst.SetCol(col);
  std::vector<rt::Text> cells;
  for (int i = 0; i < lst.Rows(); ++i) {
    lst.SetRow(i);
    cells.push_back(lst.Text());
  }
  if (static_cast<std::size_t>(std::max(row, target)) >= cells.size()) return;
  std::swap(cells[static_cast<std::size_t>(row)], cells[static_cast<std::size_t>(target)]);
  for (std::size_t i = 1; i < cells.size(); ++i) {
    lst.SetRow(static_cast<int>(i));
    lst.SetText(cells[i]);
  }
}

void MoveCurrentRow(Grid& lst, int offset) {
  const int row = lst.Row();
  const int target = row + offset;
  const std::int32_t rows = lst.Rows();
  // Row 0 is the header: it neither moves nor takes a moved row.
  if (row < 1 || row >= rows || target < 1 || target >= rows || lst.Cols() < 3) return;

  SwapInColumn(lst, 1, row, target);
  SwapInColumn(lst, 2, row, target);
  lst.SetRow(target);
}

}  // namespace

void ListHelpers::S_LstUp(ListBox& lst) const { MoveSelectedEntry(lst, -1); }

void ListHelpers::S_LstDown(ListBox& lst) const { MoveSelectedEntry(lst, +1); }

void ListHelpers::S_LstUp2(Grid& lst) const { MoveCurrentRow(lst, -1); }

void ListHelpers::S_LstDown2(Grid& lst) const { MoveCurrentRow(lst, +1); }

}  // namespace helpers
