// The platform's choosers the options dialog starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontDatabase>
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
// italic, not on another style of the family it finds first: a slanted face
// whether the family calls it italic or oblique, and for a family with no
// slanted face (VL Gothic, the Japanese font) its face of the asked weight.
TEST(PlatformFontDialog, OpensOnTheStoredStyle) {
  struct Case {
    const char* family;
    bool bold;
    bool italic;
    const char* opensOn;  // the style the dialog shows
  };
  const Case cases[] = {
      {"DejaVu Sans", false, false, "Book"},   {"DejaVu Sans", true, false, "Bold"},
      {"DejaVu Sans", false, true, "Oblique"}, {"DejaVu Sans", true, true, "Bold Oblique"},
      {"DejaVu Serif", false, true, "Italic"}, {"DejaVu Serif", true, true, "Bold Italic"},
      {"VL Gothic", false, true, "regular"},
  };
  for (const Case& style : cases) {
    SCOPED_TRACE(std::string(style.family) + (style.bold ? " bold" : "") + (style.italic ? " italic" : ""));
    // The fonts the test needs (fonts-dejavu-extra has the slanted faces).
    ASSERT_TRUE(QFontDatabase::styles(QString::fromUtf8(style.family)).contains(QString::fromUtf8(style.opensOn)))
        << "the font \"" << style.family << " " << style.opensOn << "\" is not installed";
    EXPECT_EQ(dialogs::qt::StyleToOpenOn(QString::fromUtf8(style.family), style.bold, style.italic).toStdString(),
              style.opensOn);
    const FontChoice start{QString::fromUtf8(style.family), style.bold, style.italic, 12};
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
    EXPECT_EQ(shown->family().toStdString(), style.family);
    EXPECT_EQ(shown->styleName().toStdString(), style.opensOn);
    EXPECT_EQ(shown->bold(), style.bold);
  }
}

}  // namespace
