#include "helpers/qt/list_adapters.h"

#include <algorithm>

#include <QListWidget>
#include <QString>
#include <QTableWidget>

namespace helpers::qt {

namespace {

rt::Text ToText(const QString& text) { return text.toStdU16String(); }
QString ToQString(const rt::Text& text) { return QString::fromStdU16String(text); }

}  // namespace

int ListWidgetBox::ListIndex() const {
  // Qt can have a current row that is not selected; that counts as no selection and gives -1.
  const QListWidgetItem* item = list_.currentItem();
  return item != nullptr && item->isSelected() ? list_.currentRow() : -1;
}

void ListWidgetBox::SetListIndex(int index) { list_.setCurrentRow(index, QItemSelectionModel::ClearAndSelect); }

int ListWidgetBox::ListCount() const { return list_.count(); }

rt::Text ListWidgetBox::SelectedText() const {
  const int index = ListIndex();
  return index < 0 ? rt::Text() : ToText(list_.item(index)->text());
}

void ListWidgetBox::Clear() { list_.clear(); }

void ListWidgetBox::AddItem(const rt::Text& text) { list_.addItem(ToQString(text)); }

int TableWidgetGrid::Row() const { return table_.currentRow(); }

// Row and column are set one at a time; the other keeps its place, or is 0
// when the table had no current cell.
void TableWidgetGrid::SetRow(int row) { table_.setCurrentCell(row, std::max(table_.currentColumn(), 0)); }

int TableWidgetGrid::Col() const { return table_.currentColumn(); }

void TableWidgetGrid::SetCol(int col) { table_.setCurrentCell(std::max(table_.currentRow(), 0), col); }

std::int32_t TableWidgetGrid::Rows() const { return table_.rowCount(); }

int TableWidgetGrid::Cols() const { return table_.columnCount(); }

rt::Text TableWidgetGrid::Text() const {
  const QTableWidgetItem* item = table_.currentItem();
  return item == nullptr ? rt::Text() : ToText(item->text());
}

void TableWidgetGrid::SetText(const rt::Text& text) {
  const int row = table_.currentRow();
  const int col = table_.currentColumn();
  // Without a current cell the indexes are -1, and the text is dropped.
  if (row < 0 || col < 0) return;
  if (QTableWidgetItem* item = table_.item(row, col)) {
    // Changing the item in place keeps its font, colours and flags; an empty text blanks it but
    // leaves the item.
    item->setText(ToQString(text));
  } else if (!text.empty()) {
    // An empty cell stays without an item rather than gaining an empty one.
    table_.setItem(row, col, new QTableWidgetItem(ToQString(text)));
  }
}

}  // namespace helpers::qt
