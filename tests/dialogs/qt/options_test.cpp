// The options dialog: samples from the first drive line, answered choosers, and
// what OK, Cancel, Esc and the close button leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/mSubMain.h"
#include "app/qt/line_fonts.h"
#include "app/qt/qt_translations.h"
#include "dialogs/qt/choosers.h"
#include "dialogs/qt/frmVer.h"
#include "dialogs/qt/frmOption.h"
#include "panel/qt/look.h"
#include "tests/support/qt/loaded_panel.h"

namespace dialogs {

// Font choices read in failure messages.
void PrintTo(const FontChoice& font, std::ostream* out) {
  *out << '"' << font.name.toStdString() << "\" " << font.size << "pt" << (font.bold ? " bold" : "")
       << (font.italic ? " italic" : "");
}

}  // namespace dialogs

namespace {

using dialogs::FontChoice;

// Choosers that answer with what the test put in, and note what they started from.
class AnsweredChoosers final {
 public:
  AnsweredChoosers()
      : previousColour_(dialogs::SetColourChooser([this](QWidget*, const QColor& initial) {
          colourStarts.push_back(initial);
          return colour;
        })),
        previousFont_(dialogs::SetFontChooser([this](QWidget*, const FontChoice& initial) {
          fontStarts.push_back(initial);
          return font;
        })) {}
  ~AnsweredChoosers() {
    dialogs::SetColourChooser(previousColour_);
    dialogs::SetFontChooser(previousFont_);
  }
  AnsweredChoosers(const AnsweredChoosers&) = delete;
  AnsweredChoosers& operator=(const AnsweredChoosers&) = delete;

  std::optional<QColor> colour;
  std::optional<FontChoice> font;
  std::vector<QColor> colourStarts;
  std::vector<FontChoice> fontStarts;

 private:
  dialogs::ColourChooser previousColour_;
  dialogs::FontChooser previousFont_;
};

class OptionsDialog : public test::LoadedPanel {
 protected:
  // A panel whose first line has a look of its own, unlike the others, over a
  // first-run settings file (again, for tests that load it more than once).
  frmMain& LoadStyled() {
    PrepareSettings();
    frmMain& form = Load();
    QLabel& first = *form.lbl[0];
    SetForeColor(first, 0x0000FF);
    SetBackColor(first, 0x00FF00);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    first.setFont(font);
    return form;
  }
};

FontChoice FontOf(const QWidget& widget) {
  const QFont font = widget.font();
  return {font.family(), font.bold(), font.italic(), font.pointSizeF()};
}

TEST_F(OptionsDialog, OpensOnceFromADoubleClickWithSamplesOfTheFirstLine) {
  frmMain& form = LoadStyled();
  QLabel& line = test::ShowLine(form, 5, QStringLiteral("D:"));
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, test::PointOn(form, line));
  frmOption* dialog = frmOption::Loaded();
  ASSERT_NE(dialog, nullptr);
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, test::PointOn(form, line));
  EXPECT_EQ(frmOption::Loaded(), dialog);

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("オプション"));
  EXPECT_EQ(BackColor(*dialog->lblColor[0]), 0x0000FFu);
  EXPECT_EQ(BackColor(*dialog->lblColor[1]), 0x00FF00u);
  EXPECT_EQ(dialog->lblColor[2]->text(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(FontOf(*dialog->lblColor[2]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));
  EXPECT_EQ(dialog->lblColName[2]->text(), QString::fromUtf8("フォント"));
  EXPECT_EQ(dialog->btnCancel->text(), QString::fromUtf8("キャンセル"));
  // Designed in twips: OK at 2760, 600, 1215 x 375 is 184, 40, 81 x 25 pixels at 96 dpi.
  EXPECT_EQ(dialog->btnOK->geometry(), QRect(184, 40, 81, 25));
  EXPECT_TRUE(dialog->btnOK->isDefault());
}

TEST_F(OptionsDialog, OkAppliesTheAnsweredLookToEverySlotAndRecordsItForTheClose) {
  struct Case {
    double chosenSize;
    std::int16_t recordedSize;
  };
  for (const Case& size : {Case{10.5, 10}, Case{11.5, 12}, Case{14, 14}}) {
    SCOPED_TRACE(size.chosenSize);
    frmMain& form = LoadStyled();
    AnsweredChoosers choosers;
    frmOption& dialog = frmOption::ShowFor(form);

    choosers.colour = QColor(0x12, 0x34, 0x56);
    dialog.btnColor[0]->click();
    choosers.colour = QColor(0xAB, 0xCD, 0xEF);
    dialog.btnColor[1]->click();
    choosers.font = FontChoice{QStringLiteral("DejaVu Sans"), false, true, size.chosenSize};
    dialog.btnColor[2]->click();
    ASSERT_EQ(choosers.colourStarts, (std::vector<QColor>{QColor(0xFF, 0, 0), QColor(0, 0xFF, 0)}));
    ASSERT_EQ(choosers.fontStarts, (std::vector<FontChoice>{{QStringLiteral("DejaVu Serif"), true, false, 12}}));
    EXPECT_EQ(dialog.lblColor[2]->text(), QStringLiteral("DejaVu Sans"));

    dialog.btnOK->click();
    EXPECT_EQ(frmOption::Loaded(), nullptr);
    for (const QLabel* label : form.lbl) {
      EXPECT_EQ(ForeColor(*label), 0x563412u);
      EXPECT_EQ(BackColor(*label), 0xEFCDABu);
      EXPECT_EQ(FontOf(*label), *choosers.font);
    }
    EXPECT_EQ(BackColor(*form.frm), 0xEFCDABu);
    EXPECT_EQ(gSetting.Font, u"DejaVu Sans");
    EXPECT_EQ(gSetting.Fore, u"5649426");
    EXPECT_EQ(gSetting.Back, u"15715755");
    EXPECT_EQ(gSetting.Bold, 0);
    EXPECT_EQ(gSetting.Itar, -1);
    EXPECT_EQ(gSetting.Size, size.recordedSize);

    // The file receives the choice when the main window closes, not before.
    EXPECT_EQ(Stored("Fore"), "");
    form.close();
    EXPECT_EQ(Stored("Fore"), "5649426");
    EXPECT_EQ(Stored("Size"), std::to_string(size.recordedSize));
    TearDown();
  }
}

TEST_F(OptionsDialog, CancelledChoosersAndEveryWayOutButOkLeaveThePanelAsItWas) {
  enum class Way { CancelButton, Escape, CloseButton };
  for (const Way way : {Way::CancelButton, Way::Escape, Way::CloseButton}) {
    SCOPED_TRACE(static_cast<int>(way));
    frmMain& form = LoadStyled();
    AnsweredChoosers choosers;
    frmOption& dialog = frmOption::ShowFor(form);
    for (QPushButton* button : dialog.btnColor) button->click();
    EXPECT_EQ(BackColor(*dialog.lblColor[0]), 0x0000FFu);
    EXPECT_EQ(BackColor(*dialog.lblColor[1]), 0x00FF00u);
    EXPECT_EQ(FontOf(*dialog.lblColor[2]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));

    choosers.colour = QColor(1, 2, 3);
    choosers.font = FontChoice{QStringLiteral("DejaVu Sans"), false, true, 20};
    for (QPushButton* button : dialog.btnColor) button->click();
    switch (way) {
      case Way::CancelButton: dialog.btnCancel->click(); break;
      case Way::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
      case Way::CloseButton: dialog.close(); break;
    }
    EXPECT_EQ(frmOption::Loaded(), nullptr);
    EXPECT_EQ(ForeColor(*form.lbl[0]), 0x0000FFu);
    EXPECT_EQ(BackColor(*form.lbl[1]), 0xFF8080u);
    EXPECT_EQ(BackColor(*form.frm), 0xFF8080u);
    EXPECT_EQ(FontOf(*form.lbl[0]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));
    EXPECT_TRUE(gSetting.Fore.empty());
    EXPECT_EQ(gSetting.Size, 0);
    // The next opening starts afresh from the first line.
    EXPECT_EQ(BackColor(*frmOption::ShowFor(form).lblColor[0]), 0x0000FFu);
    TearDown();
  }
}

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
    EXPECT_EQ(dialogs::PlatformFontDialog(nullptr, start), answer.expected);
  }
}

// Runs `open`, which brings up a modal dialog of type Dialog; `look` sees the
// dialog as it first shows, then it is cancelled.
template <typename Dialog>
void LookAtModal(const std::function<void()>& open, const std::function<void(Dialog&)>& look) {
  bool looked = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || looked) return;
    looked = true;
    look(*dialog);
    dialog->reject();
  });
  user.start(5);
  open();
  EXPECT_TRUE(looked);
}

// With the panel on top of every window, the About box, the options dialog
// and the choosers it opens are stacked over the panel.
TEST_F(OptionsDialog, TheAboutBoxTheDialogAndItsChoosersStayAboveThePanel) {
  frmMain& form = Load();
  frmVer& about = frmVer::Instance();
  about.menVer->trigger();
  EXPECT_EQ(about.windowHandle()->transientParent(), form.windowHandle());
  frmOption& options = frmOption::ShowFor(form);
  EXPECT_EQ(options.windowHandle()->transientParent(), form.windowHandle());
  LookAtModal<QColorDialog>([&] { dialogs::PlatformColourDialog(&options, Qt::red); },
                            [&](QColorDialog& chooser) {
                              EXPECT_EQ(chooser.windowHandle()->transientParent(), options.windowHandle());
                            });
  LookAtModal<QFontDialog>([&] { dialogs::PlatformFontDialog(&options, FontOf(*options.lblColor[2])); },
                           [&](QFontDialog& chooser) {
                             EXPECT_EQ(chooser.windowHandle()->transientParent(), options.windowHandle());
                           });
}

// Qt's Japanese texts are loaded by name, whatever the locale.
TEST(StandardDialogs, TheColourChooserSpeaksJapaneseInAnyLocale) {
  const QLocale before;
  for (const char* locale : {"ja_JP", "en_US", "de_DE", "C"}) {
    SCOPED_TRACE(locale);
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    QTranslator* japanese = InstallQtJapanese();
    ASSERT_NE(japanese, nullptr) << "Qt's Japanese translation is not installed";
    LookAtModal<QColorDialog>([] { dialogs::PlatformColourDialog(nullptr, Qt::red); }, [](QColorDialog& chooser) {
      const auto* buttons = chooser.findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("キャンセル"));
      EXPECT_NE(chooser.windowTitle(), QStringLiteral("Select Color"));
    });
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
  }
  QLocale::setDefault(before);
}

// The stored "ＭＳ ゴシック" is drawn by a substitute; the chooser opens on it.
TEST(PlatformFontDialog, OpensOnTheFamilyThatDrawsTheLines) {
  SubstituteJapaneseFonts();
  const FontChoice start{QString::fromUtf8("ＭＳ ゴシック"), false, false, 12};
  const QString drawnBy = QFontInfo(QFont(start.name)).family();
  LookAtModal<QFontDialog>([&] { dialogs::PlatformFontDialog(nullptr, start); }, [&](QFontDialog& chooser) {
    EXPECT_EQ(chooser.currentFont().family(), drawnBy);
    EXPECT_EQ(chooser.currentFont().pointSizeF(), 12);
  });
}

}  // namespace
