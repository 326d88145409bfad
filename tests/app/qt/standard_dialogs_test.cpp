// The toolkit's own choosers as the program sets them up: in Japanese like the
// rest of the program, and opened on the family that draws the lines.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include "app/qt/line_fonts.h"
#include "app/qt/qt_translations.h"
#include "dialogs/qt/choosers.h"
#include "tests/support/qt/look_at_modal.h"

namespace {

using dialogs::qt::FontChoice;

// Qt's Japanese texts are loaded by name, whatever the locale.
TEST(StandardDialogs, TheColourChooserSpeaksJapaneseInAnyLocale) {
  const QLocale before;
  for (const char* locale : {"ja_JP", "en_US", "de_DE", "C"}) {
    SCOPED_TRACE(locale);
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    QTranslator* japanese = app::qt::InstallQtJapanese();
    ASSERT_NE(japanese, nullptr) << "Qt's Japanese translation is not installed";
    test::LookAtModal<QColorDialog>([] { dialogs::qt::PlatformColourDialog(nullptr, Qt::red); },
                                    [](QColorDialog& chooser) {
                                      const auto* buttons = chooser.findChild<QDialogButtonBox*>();
                                      ASSERT_NE(buttons, nullptr);
                                      EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(),
                                                QString::fromUtf8("キャンセル"));
                                      EXPECT_NE(chooser.windowTitle(), QStringLiteral("Select Color"));
                                    });
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
  }
  QLocale::setDefault(before);
}

// The stored "ＭＳ ゴシック" is drawn by a substitute; the chooser opens on it.
TEST(PlatformFontDialog, OpensOnTheFamilyThatDrawsTheLines) {
  app::qt::SubstituteJapaneseFonts();
  const FontChoice start{QString::fromUtf8("ＭＳ ゴシック"), false, false, 12};
  const QString drawnBy = QFontInfo(QFont(start.name)).family();
  test::LookAtModal<QFontDialog>([&] { dialogs::qt::PlatformFontDialog(nullptr, start); },
                                 [&](QFontDialog& chooser) {
                                   EXPECT_EQ(chooser.currentFont().family(), drawnBy);
                                   EXPECT_EQ(chooser.currentFont().pointSizeF(), 12);
                                 });
}

}  // namespace
