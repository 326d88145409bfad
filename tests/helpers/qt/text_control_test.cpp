// Selecting the whole text of real Qt text widgets through cFunc.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

#include "helpers/cFunc.h"
#include "helpers/qt/text_control_adapter.h"

namespace {

// Gives back 0 on success, otherwise the number of the error. The widget may be null.
std::int32_t SelectAll(QWidget* widget) {
  helpers::qt::WidgetTextControl control(widget);
  return helpers::cFunc().HeightRightText(&control);
}

TEST(TextControlAdapter, LineEditGetsItsWholeTextSelected) {
  QLineEdit line(QStringLiteral("あいう abc"));
  // Puts the cursor inside the text, so a selection that began at the cursor would be noticed.
  line.setCursorPosition(3);
  EXPECT_EQ(SelectAll(&line), 0);
  EXPECT_EQ(line.selectionStart(), 0);
  EXPECT_EQ(line.selectedText(), QStringLiteral("あいう abc"));

  QLineEdit empty;
  EXPECT_EQ(SelectAll(&empty), 0);
  EXPECT_FALSE(empty.hasSelectedText());
  EXPECT_EQ(empty.cursorPosition(), 0);
}

TEST(TextControlAdapter, TextEditsGetTheirWholeTextSelected) {
  QTextEdit rich;
  rich.setPlainText(QStringLiteral("line one\nline two"));
  EXPECT_EQ(SelectAll(&rich), 0);
  EXPECT_EQ(rich.textCursor().selectionStart(), 0);
  // The line break takes one position: 8 + 1 + 8 = 17.
  EXPECT_EQ(rich.textCursor().selectionEnd(), 17);

  QPlainTextEdit plain(QStringLiteral("plain"));
  QTextCursor cursor = plain.textCursor();
  cursor.setPosition(2);
  plain.setTextCursor(cursor);
  EXPECT_EQ(SelectAll(&plain), 0);
  EXPECT_EQ(plain.textCursor().selectedText(), QStringLiteral("plain"));
}

// A label lacks the properties needed for selecting and gives 438, while a missing widget gives
// 424.
TEST(TextControlAdapter, WidgetsWithoutTheTextPropertiesAndMissingWidgetsGiveErrorNumbers) {
  QLabel label(QStringLiteral("label"));
  EXPECT_EQ(SelectAll(&label), 438);
  EXPECT_EQ(SelectAll(nullptr), 424);

  auto line = std::make_unique<QLineEdit>(QStringLiteral("gone"));
  helpers::qt::WidgetTextControl control(line.get());
  // The widget is destroyed while the adapter still refers to it. The adapter must notice this and
  // answer as it does for a null widget.
  line.reset();
  EXPECT_EQ(helpers::cFunc().HeightRightText(&control), 424);
}

}  // namespace
