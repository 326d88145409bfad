// The platform's choosers the options dialog starts.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QTimer>

#include "dialogs/qt/choosers.h"
#include "tests/support/qt/print_font_choice.h"

namespace {

using dialogs::qt::FontChoice;

// Qt's own font dialog, answered as a user would: a starting family that the font
// system only substitutes comes back unchanged when left alone, a family the user
// picks comes back as picked, and Cancel gives nothing.
TEST(PlatformFontDialog, KeepsTheStartingNameUnlessTheUserPicksAnother) {
  struct Case {
    const char* name;
    std::optional<QFont> pick;  // empty: OK without touching anything
    bool accept;
    std::optional<FontChoice> expected;
  };
  const FontChoice start{QString::fromUtf8("ＭＳ ゴシック"), true, false, 10.5};
  // A family other than the one that draws the starting name, which the dialog opens on.
  const QString other = QFontInfo(QFont(start.name)).family() == QStringLiteral("DejaVu Serif")
                            ? QStringLiteral("DejaVu Sans")
                            : QStringLiteral("DejaVu Serif");
  const QFont picked(other, 14, QFont::Bold);
  const std::vector<Case> cases{
      {"unchanged", std::nullopt, true, start},
      {"picked", picked, true, FontChoice{other, true, false, 14}},
      {"cancelled", std::nullopt, false, std::nullopt},
  };
  for (const Case& answer : cases) {
    SCOPED_TRACE(answer.name);
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (answer.pick) dialog->setCurrentFont(*answer.pick);
      answer.accept ? dialog->accept() : dialog->reject();
    });
    user.start(5);
    EXPECT_EQ(dialogs::qt::PlatformFontDialog(nullptr, start), answer.expected);
  }
}

// The dialog opens on the stored style, drawn in it, for every mix of bold and
// italic, not on another style of the family it finds first.
TEST(PlatformFontDialog, OpensOnTheStoredStyle) {
  struct Case {
    bool bold;
    bool italic;
  };
  for (const Case style : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(style.bold * 2 + style.italic);
    const FontChoice start{QStringLiteral("DejaVu Sans"), style.bold, style.italic, 12};
    std::optional<QFont> shown;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shown = dialog->currentFont();
      dialog->reject();
    });
    user.start(5);
    dialogs::qt::PlatformFontDialog(nullptr, start);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->bold(), style.bold);
    EXPECT_EQ(shown->italic(), style.italic);
    EXPECT_FALSE(shown->styleName().contains(QStringLiteral("Condensed"))) << shown->styleName().toStdString();
    EXPECT_FALSE(shown->styleName().contains(QStringLiteral("Light"))) << shown->styleName().toStdString();
  }
}

}  // namespace
