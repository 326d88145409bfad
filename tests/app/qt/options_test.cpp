// The options dialog: samples from the first drive line, answered choosers, and
// what OK, Cancel, Esc and the close button leave behind.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include "dialogs/qt/choosers.h"
#include "dialogs/qt/context_menu.h"
#include "dialogs/qt/frmVer.h"
#include "panel/level_paint.h"
#include "tests/support/qt/loaded_program.h"
#include "tests/support/qt/look_at_modal.h"
#include "tests/support/qt/print_font_choice.h"
#include "window/qt/look.h"

namespace {

using dialogs::qt::FontChoice;

// Choosers that answer with what the test put in, and note what they started from.
class AnsweredChoosers final {
 public:
  AnsweredChoosers()
      : previousColour_(dialogs::qt::SetColourChooser([this](QWidget*, const QColor& initial) {
          colourStarts.push_back(initial);
          return colour;
        })),
        previousFont_(dialogs::qt::SetFontChooser([this](QWidget*, const FontChoice& initial) {
          fontStarts.push_back(initial);
          return font;
        })) {}
  ~AnsweredChoosers() {
    dialogs::qt::SetColourChooser(previousColour_);
    dialogs::qt::SetFontChooser(previousFont_);
  }
  AnsweredChoosers(const AnsweredChoosers&) = delete;
  AnsweredChoosers& operator=(const AnsweredChoosers&) = delete;

  std::optional<QColor> colour;
  std::optional<FontChoice> font;
  std::vector<QColor> colourStarts;
  std::vector<FontChoice> fontStarts;

 private:
  dialogs::qt::ColourChooser previousColour_;
  dialogs::qt::FontChooser previousFont_;
};

class OptionsDialog : public test::LoadedProgram {
 protected:
  // A panel whose first line has a look of its own, unlike the others, over a
  // first-run settings file (again, for tests that load it more than once).
  panel::qt::frmMain& LoadStyled() {
    PrepareSettings();
    panel::qt::frmMain& form = Load();
    panel::qt::DriveLine& first = *form.lbl[0];
    window::qt::SetForeColor(first, 0x0000FF);
    window::qt::SetBackColor(first, 0x00FF00);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    first.setFont(font);
    return form;
  }
};

// The font's name the sample gives: its caption, or the tip of one cut short.
QString SampleName(const QLabel& sample) { return sample.toolTip().isEmpty() ? sample.text() : sample.toolTip(); }

// Reads the font as it was asked for: QFont::family returns the requested name even when another
// font is drawn in its place, so comparisons do not depend on which fonts are installed.
FontChoice FontOf(const QWidget& widget) {
  const QFont font = widget.font();
  return {font.family(), font.bold(), font.italic(), font.pointSizeF()};
}

TEST_F(OptionsDialog, OpensOnceFromADoubleClickWithSamplesOfTheFirstLine) {
  panel::qt::frmMain& form = LoadStyled();
  panel::qt::DriveLine& line = test::ShowLine(form, 5, QStringLiteral("D:"));
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, test::PointOn(form, line));
  dialogs::qt::frmOption* dialog = Windows().Options();
  ASSERT_NE(dialog, nullptr);
  QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, test::PointOn(form, line));
  EXPECT_EQ(Windows().Options(), dialog);

  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("オプション"));
  EXPECT_EQ(window::qt::BackColor(*dialog->lblColor[0]), 0x0000FFu);
  EXPECT_EQ(window::qt::BackColor(*dialog->lblColor[1]), 0x00FF00u);
  EXPECT_EQ(SampleName(*dialog->lblColor[2]), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(FontOf(*dialog->lblColor[2]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));
  EXPECT_EQ(dialog->lblColName[2]->text(), QString::fromUtf8("フォント"));
  // The level samples: a low and a critical line of the first line's colours.
  const panel::LevelPaints paints = panel::LevelPaintsFor(0x0000FF, 0x00FF00);
  const std::pair<const QLabel*, panel::LevelPaint> samples[] = {{dialog->lblLevel[0], paints.low},
                                                                 {dialog->lblLevel[1], paints.critical}};
  for (const auto& [sample, paint] : samples) {
    EXPECT_EQ(window::qt::BackColor(*sample), paint.band);
    EXPECT_EQ(window::qt::ForeColor(*sample), paint.text);
  }
  EXPECT_EQ(dialog->lblLevel[0]->text(), QString::fromUtf8("少ない"));
  EXPECT_EQ(dialog->lblLevel[1]->text(), QString::fromUtf8("残りわずか"));
  // The three captions keep one left edge (16 pixels at 96 dpi as designed, or
  // less when the widest would run under its sample) and stay clear of the samples.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dialog->lblColName[i]->x(), dialog->lblColName[0]->x()) << i;
    EXPECT_LE(dialog->lblColName[0]->x(), 16);
    EXPECT_LT(dialog->lblColName[i]->geometry().right(), dialog->lblColor[i]->x()) << i;
  }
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
    panel::qt::frmMain& form = LoadStyled();
    AnsweredChoosers choosers;
    dialogs::qt::frmOption& dialog = Windows().ShowOptions();

    choosers.colour = QColor(0x12, 0x34, 0x56);
    dialog.btnColor[0]->click();
    choosers.colour = QColor(0xAB, 0xCD, 0xEF);
    dialog.btnColor[1]->click();
    choosers.font = FontChoice{QStringLiteral("DejaVu Sans"), false, true, size.chosenSize};
    dialog.btnColor[2]->click();
    ASSERT_EQ(choosers.colourStarts, (std::vector<QColor>{QColor(0xFF, 0, 0), QColor(0, 0xFF, 0)}));
    ASSERT_EQ(choosers.fontStarts, (std::vector<FontChoice>{{QStringLiteral("DejaVu Serif"), true, false, 12}}));
    EXPECT_EQ(SampleName(*dialog.lblColor[2]), QStringLiteral("DejaVu Sans"));

    dialog.btnOK->click();
    EXPECT_EQ(Windows().Options(), nullptr);
    for (const panel::qt::DriveLine* label : form.lbl) {
      EXPECT_EQ(window::qt::ForeColor(*label), 0x563412u);
      EXPECT_EQ(window::qt::BackColor(*label), 0xEFCDABu);
      EXPECT_EQ(FontOf(*label), *choosers.font);
    }
    EXPECT_EQ(window::qt::BackColor(*form.frm), 0xEFCDABu);
    EXPECT_EQ(settings->gSetting().Font, u"DejaVu Sans");
    EXPECT_EQ(settings->gSetting().Fore, u"5649426");
    EXPECT_EQ(settings->gSetting().Back, u"15715755");
    EXPECT_EQ(settings->gSetting().Bold, 0);
    EXPECT_EQ(settings->gSetting().Itar, -1);
    EXPECT_EQ(settings->gSetting().Size, size.recordedSize);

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
    panel::qt::frmMain& form = LoadStyled();
    AnsweredChoosers choosers;
    dialogs::qt::frmOption& dialog = Windows().ShowOptions();
    for (QPushButton* button : dialog.btnColor) button->click();
    EXPECT_EQ(window::qt::BackColor(*dialog.lblColor[0]), 0x0000FFu);
    EXPECT_EQ(window::qt::BackColor(*dialog.lblColor[1]), 0x00FF00u);
    EXPECT_EQ(FontOf(*dialog.lblColor[2]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));

    choosers.colour = QColor(1, 2, 3);
    choosers.font = FontChoice{QStringLiteral("DejaVu Sans"), false, true, 20};
    for (QPushButton* button : dialog.btnColor) button->click();
    switch (way) {
      case Way::CancelButton:
        dialog.btnCancel->click();
        break;
      case Way::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
      case Way::CloseButton:
        dialog.close();
        break;
    }
    EXPECT_EQ(Windows().Options(), nullptr);
    EXPECT_EQ(window::qt::ForeColor(*form.lbl[0]), 0x0000FFu);
    EXPECT_EQ(window::qt::BackColor(*form.lbl[1]), 0xFF8080u);
    EXPECT_EQ(window::qt::BackColor(*form.frm), 0xFF8080u);
    EXPECT_EQ(FontOf(*form.lbl[0]), (FontChoice{QStringLiteral("DejaVu Serif"), true, false, 12}));
    EXPECT_TRUE(settings->gSetting().Fore.empty());
    EXPECT_EQ(settings->gSetting().Size, 0);
    // The next opening starts afresh from the first line.
    EXPECT_EQ(window::qt::BackColor(*Windows().ShowOptions().lblColor[0]), 0x0000FFu);
    TearDown();
  }
}

// With the panel on top of every window, the About box, the options dialog
// and the choosers it opens are stacked over the panel.
TEST_F(OptionsDialog, TheAboutBoxTheDialogAndItsChoosersStayAboveThePanel) {
  panel::qt::frmMain& form = Load();
  dialogs::qt::frmVer& about = MenuWindow();
  about.Menu->menVer->trigger();
  EXPECT_EQ(about.windowHandle()->transientParent(), form.windowHandle());
  dialogs::qt::frmOption& options = Windows().ShowOptions();
  EXPECT_EQ(options.windowHandle()->transientParent(), form.windowHandle());
  test::LookAtModal<QColorDialog>(
      [&] { dialogs::qt::PlatformColourDialog(&options, Qt::red); },
      [&](QColorDialog& chooser) { EXPECT_EQ(chooser.windowHandle()->transientParent(), options.windowHandle()); });
  test::LookAtModal<QFontDialog>(
      [&] { dialogs::qt::PlatformFontDialog(&options, FontOf(*options.lblColor[2])); },
      [&](QFontDialog& chooser) { EXPECT_EQ(chooser.windowHandle()->transientParent(), options.windowHandle()); });
}

// Options and About have a fixed border: one size, no minimise or maximise.
TEST_F(OptionsDialog, OptionsAndAboutAreNotResizableAndHaveNoMinimiseOrMaximise) {
  Load();
  dialogs::qt::frmVer& about = MenuWindow();
  about.Menu->menVer->trigger();
  dialogs::qt::frmOption& options = Windows().ShowOptions();
  for (QWidget* window : std::initializer_list<QWidget*>{&options, &about}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
  }
}

// Return presses OK, also after a "..." button had the focus; Esc is Cancel.
TEST_F(OptionsDialog, ReturnAfterAChooserButtonPressesOk) {
  panel::qt::frmMain& form = LoadStyled();
  AnsweredChoosers choosers;
  dialogs::qt::frmOption& dialog = Windows().ShowOptions();
  choosers.colour = QColor(0x12, 0x34, 0x56);
  dialog.btnColor[0]->setFocus();
  dialog.btnColor[0]->click();
  QTest::keyClick(dialog.btnColor[0], Qt::Key_Return);
  EXPECT_EQ(choosers.colourStarts.size(), 1u) << "the chooser is not opened again";
  EXPECT_EQ(Windows().Options(), nullptr);
  EXPECT_EQ(window::qt::ForeColor(*form.lbl[0]), 0x563412u);
}

// Esc and Return on the About box are its OK: it hides and lives on.
TEST_F(OptionsDialog, EscAndReturnHideTheAboutBox) {
  Load();
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    dialogs::qt::frmVer& about = MenuWindow();
    about.Menu->menVer->trigger();
    ASSERT_TRUE(about.isVisible());
    QTest::keyClick(&about, key);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(&MenuWindow(), &about);
  }
}

// The font field names the face it is drawn in, which for a name the desktop has
// no font of is the one drawn in its place, as on the lines. A face wider than
// its field is cut with an ellipsis; the tip holds it whole.
TEST_F(OptionsDialog, TheFontFieldShowsTheFaceDrawnThatFitsOrElidesItWithTheFaceAsTip) {
  panel::qt::frmMain& form = Load();
  dialogs::qt::frmOption& dialog = Windows().ShowOptions();
  const QLabel& sample = *dialog.lblColor[2];
  struct Case {
    const char16_t* name;
    double points;
    bool cut;
  };
  for (const Case& c : {Case{u"DejaVu Serif", 9, false}, Case{u"DejaVu Serif", 16, true},
                        Case{u"ＭＳ ゴシック", 9, false}, Case{u"ＭＳ ゴシック", 16, true}}) {
    SCOPED_TRACE(rt::Utf8(c.name));
    dialog.SetFontSample({c.name, false, false, c.points});
    const QString face = QFontInfo(sample.font()).family();
    EXPECT_LE(QFontMetrics(sample.font()).horizontalAdvance(sample.text()), sample.contentsRect().width());
    EXPECT_EQ(sample.text() != face, c.cut);
    EXPECT_EQ(sample.toolTip(), c.cut ? face : QString());
    EXPECT_EQ(sample.text().endsWith(QChar(0x2026)), c.cut);
  }
  // The panel's lines ask for ＭＳ ゴシック, 9 points, as the field does now.
  dialog.SetFontSample({u"ＭＳ ゴシック", false, false, 9});
  EXPECT_EQ(sample.text(), QFontInfo(form.lbl[0]->font()).family()) << "the face the lines are drawn in";
  EXPECT_NE(sample.text(), QStringLiteral("ＭＳ ゴシック")) << "no font of that name here";
}

// The drives' part lists the panel's drives; what the user types and ticks
// reaches the file at OK, and the lines show the names at once.
TEST_F(OptionsDialog, TheDrivesSetUpInTheDialogReachTheFileAtOk) {
  panel::qt::frmMain& form = Load({{u"/", true, 1e9, 2e9}, {u"/home", true, 1e9, 2e9}});
  dialogs::qt::frmOption& dialog = Windows().ShowOptions();
  ASSERT_EQ(dialog.cboDrive->count(), 2);
  EXPECT_EQ(dialog.cboDrive->itemText(1), QStringLiteral("/home"));
  EXPECT_EQ(dialog.txtThreshold[0]->value(), 10);
  EXPECT_EQ(dialog.txtThreshold[1]->value(), 5);
  EXPECT_EQ(dialog.txtThreshold[2]->value(), 2);
  EXPECT_TRUE(dialog.chkNotify->isChecked());

  QTest::keyClicks(dialog.txtName, QStringLiteral("Root"));
  dialog.cboDrive->setCurrentIndex(1);
  emit dialog.cboDrive->activated(1);
  EXPECT_EQ(dialog.txtName->text(), QString());
  QTest::keyClicks(dialog.txtName, QStringLiteral("Home"));
  dialog.chkQuiet->click();
  dialog.chkNames->click();
  dialog.txtThreshold[0]->setValue(20);
  dialog.chkNotify->click();
  QTest::keyClick(dialog.txtName, Qt::Key_Return);

  EXPECT_EQ(Windows().Options(), nullptr);
  EXPECT_EQ(Stored("Drive"), "/,/home");
  EXPECT_EQ(Stored("Name"), "Root,Home");
  EXPECT_EQ(Stored("Quiet"), "/home");
  EXPECT_EQ(Stored("NameCheck"), "1");
  EXPECT_EQ(Stored("LowPercent"), "20");
  EXPECT_EQ(Stored("Notify"), "0");
  EXPECT_TRUE(form.lbl[1]->Caption().startsWith(QStringLiteral("Home"))) << form.lbl[1]->Caption().toStdString();
}

}  // namespace
