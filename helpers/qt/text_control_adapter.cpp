/*
 * Works on a Qt widget whose kind is known only at run time, by trying qobject_cast for each
 * supported class. Each method first turns the guarded pointer into a live reference, then
 * branches: a line edit is driven directly, while a document edit goes through a QTextCursor copy
 * that is changed and handed back. SetSelStart comes before SetSelLength, which extends from
 * wherever the selection begins.
 */
#include "helpers/qt/text_control_adapter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

#include "runtime/error.h"

namespace helpers::qt {

namespace {

// The widget, or "object required" when it is gone.
QWidget& Existing(const QPointer<QWidget>& widget) {
  // QPointer turns null when its widget is destroyed, so this one test covers a deleted widget as
  // well as a null one given at construction.
  if (widget.isNull()) rt::Raise(rt::ErrorKind::ObjectRequired);
  return *widget;
}

// Callers must have passed IsDocumentEdit first, since the second cast is dereferenced without a
// test.
QTextCursor CursorOf(QWidget& widget) {
  if (auto* edit = qobject_cast<QTextEdit*>(&widget)) return edit->textCursor();
  return qobject_cast<QPlainTextEdit*>(&widget)->textCursor();
}

void SetCursorOf(QWidget& widget, const QTextCursor& cursor) {
  if (auto* edit = qobject_cast<QTextEdit*>(&widget)) {
    edit->setTextCursor(cursor);
  } else {
    qobject_cast<QPlainTextEdit*>(&widget)->setTextCursor(cursor);
  }
}

bool IsDocumentEdit(QWidget& widget) {
  return qobject_cast<QTextEdit*>(&widget) != nullptr || qobject_cast<QPlainTextEdit*>(&widget) != nullptr;
}

// A document edit's selection from `start`, `length` characters long, both
// held inside the document.
void SelectInDocument(QWidget& widget, int start, int length) {
  QTextCursor cursor = CursorOf(widget);
  cursor.movePosition(QTextCursor::End);
  const int end = cursor.position();
  start = std::clamp(start, 0, end);
  cursor.setPosition(start);
  // KeepAnchor leaves the anchor at start and moves only the position, which makes the selection.
  // With end 10, start 7 and length 5, the 12 is cut to 10 and three characters are selected.
  cursor.setPosition(std::clamp(start + std::max(length, 0), start, end), QTextCursor::KeepAnchor);
  SetCursorOf(widget, cursor);
}

int SelectionStartOfDocument(QWidget& widget) { return CursorOf(widget).selectionStart(); }

// QLineEdit gives -1 as selectionStart when nothing is selected, so the cursor position stands in
// as the start.
int SelectionStartOfLine(const QLineEdit& line) {
  return line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
}

}  // namespace

void WidgetTextControl::SetSelStart(std::int32_t start) {
  QWidget& widget = Existing(widget_);
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    line->setCursorPosition(start);
  } else if (IsDocumentEdit(widget)) {
    SelectInDocument(widget, start, 0);
  } else {
    rt::Raise(rt::ErrorKind::PropertyNotSupported);
  }
}

void WidgetTextControl::SetSelLength(std::int32_t length) {
  QWidget& widget = Existing(widget_);
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    const int start = SelectionStartOfLine(*line);
    line->setSelection(start, std::clamp(length, 0, static_cast<int>(line->text().size()) - start));
  } else if (IsDocumentEdit(widget)) {
    SelectInDocument(widget, SelectionStartOfDocument(widget), length);
  } else {
    rt::Raise(rt::ErrorKind::PropertyNotSupported);
  }
}

rt::Text WidgetTextControl::Text() const {
  QWidget& widget = Existing(widget_);
  QString text;
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    text = line->text();
  } else if (auto* edit = qobject_cast<QTextEdit*>(&widget)) {
    text = edit->toPlainText();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
    text = plain->toPlainText();
  } else {
    rt::Raise(rt::ErrorKind::PropertyNotSupported);
  }
  return rt::Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

}  // namespace helpers::qt
