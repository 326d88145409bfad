/*
 * Builds the options dialog from the design tables and passes what the user does to the options
 * core, which answers through the view methods that fill the controls. The constructor creates and
 * places the controls, connects them, then shifts the left column and fixes the size, an order the
 * later steps depend on. Drive, name and quiet edits reach the core as they happen, while the
 * switches and thresholds stay in their controls until EditedSwitches reads them. Colours and
 * fonts are converted between the core's types and Qt's on their way to and from the choosers.
 */
#include "dialogs/qt/frmOption.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>

#include "dialogs/caption_column.h"
#include "dialogs/options_design.h"
#include "dialogs/qt/choosers.h"
#include "dialogs/qt/twips_layout.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace dialogs::qt {

namespace {

// The text must end in a null character, since no length is passed.
QString Qs(const char16_t* text) { return QString::fromUtf16(text); }

// The caption's designed width runs from the captions' left edge to its field, 1080 - 240 = 840
// twips for the drive list. adjustSize then replaces that box with the size the text needs and
// leaves the position alone.
QLabel* Caption(QWidget& dialog, const dialogs::OptionFieldDesign& field) {
  auto* caption = new QLabel(Qs(field.caption), &dialog);
  dialogs::qt::PlaceInTwips(*caption, dialogs::kCaptionLeft, field.top + dialogs::kCaptionBelowRow,
                            field.left - dialogs::kCaptionLeft, dialogs::kCaptionHeight);
  caption->adjustSize();
  return caption;
}

// Field can be any widget constructed from its parent alone. The dialog owns both the caption and
// the control, so the caption's pointer need not be kept.
template <typename Field>
Field* PlacedField(QWidget& dialog, const dialogs::OptionFieldDesign& field) {
  Caption(dialog, field);
  auto* control = new Field(&dialog);
  dialogs::qt::PlaceInTwips(*control, field.left, field.top, field.width, dialogs::kFieldHeight);
  return control;
}

void PlaceButton(QPushButton& button, const dialogs::OptionButtonDesign& design) {
  dialogs::qt::PlaceInTwips(button, design.box.left, design.box.top, design.box.width, design.box.height);
}

QCheckBox* PlacedCheck(QWidget& dialog, const dialogs::OptionCheckDesign& check) {
  auto* box = new QCheckBox(Qs(check.caption), &dialog);
  dialogs::qt::PlaceInTwips(*box, check.left, check.top, check.width, dialogs::kFieldHeight);
  return box;
}

// The braces fill the fields by position, here and in SampleOf, so both must follow the field
// order of the two structs; swapping bold and italic would still compile.
dialogs::qt::FontChoice ChoiceOf(const dialogs::FontSample& font) {
  return {QString::fromStdU16String(font.name), font.bold, font.italic, font.size};
}

dialogs::FontSample SampleOf(const dialogs::qt::FontChoice& choice) {
  return {choice.name.toStdU16String(), choice.bold, choice.italic, choice.size};
}

}  // namespace

// The dialog has no Qt parent, and `panel` is used only for stacking. The pointer members are
// initialised in the header's declaration order, whatever the order written here.
frmOption::frmOption(dialogs::Options& core, QWidget& panel)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      btnOK(new QPushButton(Qs(dialogs::kOkButton.caption), this)),
      btnCancel(new QPushButton(Qs(dialogs::kCancelButton.caption), this)),
      cboDrive(PlacedField<QComboBox>(*this, dialogs::kDriveField)),
      txtName(PlacedField<QLineEdit>(*this, dialogs::kNameField)),
      chkQuiet(PlacedCheck(*this, dialogs::kQuietCheck)),
      chkNames(PlacedCheck(*this, dialogs::kNamesCheck)),
      chkNotify(PlacedCheck(*this, dialogs::kNotifyCheck)),
      core_(core) {
  setWindowTitle(Qs(dialogs::kOptionsCaption));
  // Set before the row captions are created: they inherit this font, and adjustSize below measures
  // them in it for AlignLeftColumn.
  setFont(dialogs::qt::DesignFont());
  setWindowIcon(window::qt::ProgramIcon());
  for (std::size_t i = 0; i < dialogs::kOptionRows.size(); ++i) {
    const dialogs::OptionRowDesign& row = dialogs::kOptionRows[i];
    lblColName[i] = new QLabel(QString::fromUtf16(row.caption), this);
    dialogs::qt::PlaceInTwips(*lblColName[i], dialogs::kCaptionLeft, row.top + dialogs::kCaptionBelowRow,
                              row.captionWidth, dialogs::kCaptionHeight);
    lblColName[i]->adjustSize();
    lblColor[i] = new QLabel(this);
    lblColor[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    dialogs::qt::PlaceInTwips(*lblColor[i], dialogs::kSampleLeft, row.top, row.sampleWidth, dialogs::kSampleHeight);
    btnColor[i] = new QPushButton(Qs(dialogs::kChooserButtonCaption), this);
    // Return presses OK, not the "..." last pressed.
    btnColor[i]->setAutoDefault(false);
    // The button overlaps its sample by 15 twips: in row 0 the sample ends at 840 + 975 = 1815 and
    // the button starts at 1800.
    dialogs::qt::PlaceInTwips(*btnColor[i], row.buttonLeft, row.top, dialogs::kSampleHeight, dialogs::kSampleHeight);
    // `i` is captured by value, so each button keeps its own row: 0 text colour, 1 background
    // colour, 2 font.
    connect(btnColor[i], &QPushButton::clicked, this, [this, i] { core_.btnColor_Click(static_cast<int>(i)); });
  }
  lblColor[2]->setText(Qs(dialogs::kFontSampleCaption));
  window::qt::SetBackColor(*lblColor[2], dialogs::kFontSampleBack);
  PlaceButton(*btnOK, dialogs::kOkButton);
  PlaceButton(*btnCancel, dialogs::kCancelButton);
  btnOK->setDefault(true);
  btnCancel->setAutoDefault(false);
  connect(btnOK, &QPushButton::clicked, this, [this] { core_.btnOK_Click(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { core_.btnCancel_Click(); });

  for (std::size_t i = 0; i < dialogs::kThresholdFields.size(); ++i) {
    txtThreshold[i] = PlacedField<QSpinBox>(*this, dialogs::kThresholdFields[i]);
    // Fields 0 and 1 are percentages and field 2 is in GB, hence the different upper limit. The
    // spin box also clamps values set from code to this range.
    txtThreshold[i]->setRange(0, i < 2 ? dialogs::kMostPercent : dialogs::kMostGB);
  }
  for (std::size_t i = 0; i < dialogs::kLevelSamples.size(); ++i) {
    const dialogs::LevelSampleDesign& level = dialogs::kLevelSamples[i];
    lblLevel[i] = new QLabel(QString::fromUtf16(warnings::LevelName(level.level)), this);
    lblLevel[i]->setAlignment(Qt::AlignCenter);
    dialogs::qt::PlaceInTwips(*lblLevel[i], dialogs::kLevelSampleLeft, level.top, dialogs::kLevelSampleWidth,
                              dialogs::kFieldHeight);
  }
  // These three signals fire for the user's actions only. ShowDrives and ShowDriveRow can
  // therefore fill the same controls without calling back into the core, which
  // currentIndexChanged, textChanged or toggled would do.
  connect(cboDrive, &QComboBox::activated, this, [this](int index) { core_.cboDrive_Click(index); });
  connect(txtName, &QLineEdit::textEdited, this,
          [this](const QString& name) { core_.txtName_Change(name.toStdU16String()); });
  connect(chkQuiet, &QCheckBox::clicked, this, [this](bool on) { core_.chkQuiet_Click(on); });

  // Runs once every control exists, because it walks the dialog's children and reads the widths of
  // the row captions.
  AlignLeftColumn();
  dialogs::qt::SizeAndCentre(*this, dialogs::kOptionsWidth, dialogs::kOptionsHeight);
  // A fixed border: the window manager offers no resize and no maximise.
  setFixedSize(size());
  // Stacked over the panel whose lines it styles, even one that stays on top,
  // and so are its choosers.
  window::qt::KeepAbove(*this, panel);
}

frmOption::~frmOption() = default;

// Every control the design puts at the captions' left edge moves with them.
void frmOption::AlignLeftColumn() {
  // Only the three row captions are measured; the captions of the drives' part move along without
  // counting towards the widest.
  int widest = 0;
  for (const QLabel* caption : lblColName) widest = std::max(widest, caption->width());
  // Kept in a variable because the loop below moves this very label, after which its x would no
  // longer match the others.
  const int designed = lblColName[0]->x();
  // At 15 twips a pixel the captions start at 16 and the samples at 56, so with the gap of 4 a
  // caption wider than 36 pixels does not fit at the designed edge.
  const int left = dialogs::CaptionColumnLeft(designed, lblColor[0]->x(), dialogs::kCaptionGap, widest);
  // Controls are picked by position alone, so the names check box, also designed at 240 twips,
  // moves too. Anything newly placed at that left edge will follow; the search stops at direct
  // children, leaving the inner parts of the combo and spin boxes where they are.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->x() == designed) control->move(left, control->y());
  }
}

void frmOption::SetLevelSamples(const panel::LevelPaints& paints) {
  for (std::size_t i = 0; i < lblLevel.size(); ++i) {
    const panel::LevelPaint paint = *panel::PaintOf(paints, dialogs::kLevelSamples[i].level);
    window::qt::SetForeColor(*lblLevel[i], paint.text);
    window::qt::SetBackColor(*lblLevel[i], paint.band);
  }
}

// `index` must be from 0 to 2, as it is not checked; 2 would recolour the font sample.
void frmOption::SetColourSample(int index, std::uint32_t bgr) {
  window::qt::SetBackColor(*lblColor[static_cast<std::size_t>(index)], bgr);
}

void frmOption::SetFontSample(const dialogs::FontSample& font) {
  QLabel& sample = *lblColor[2];
  const QString name = QString::fromStdU16String(font.name);
  // Starts from the sample's current font, so a size of 0 or less keeps the size last shown, while
  // family, bold and italic are replaced on each call.
  QFont drawn = sample.font();
  drawn.setFamily(name);
  drawn.setBold(font.bold);
  drawn.setItalic(font.italic);
  if (font.size > 0) drawn.setPointSizeF(font.size);
  sample.setFont(drawn);
  // The sample names the face it is drawn in: where the desktop has no font of
  // the chosen name ("ＭＳ ゴシック"), the one drawn in its place (VL Gothic),
  // as the lines are. The choice itself stays the name chosen.
  const QString face = QFontInfo(drawn).family();
  // A name wider than the sample is cut with an ellipsis; the tip gives it whole.
  const QString shown = QFontMetrics(drawn).elidedText(face, Qt::ElideRight, sample.contentsRect().width());
  sample.setText(shown);
  // An empty tip clears the one a longer name may have left behind.
  sample.setToolTip(shown == face ? QString() : face);
}

// Refills the list from scratch. Qt selects the first item added to an empty list without emitting
// activated, so the name and quiet mark stay as they were until ShowDriveRow sets them. With no
// drives there is nothing to name or silence, and both controls are disabled.
void frmOption::ShowDrives(const std::vector<rt::Text>& drives) {
  cboDrive->clear();
  for (const rt::Text& drive : drives) cboDrive->addItem(QString::fromStdU16String(drive));
  const bool any = !drives.empty();
  txtName->setEnabled(any);
  chkQuiet->setEnabled(any);
}

// `index` is the position in the list last given to ShowDrives, the same number that
// cboDrive_Click reports back; -1 would leave no drive selected.
void frmOption::ShowDriveRow(int index, const rt::Text& name, bool quiet) {
  cboDrive->setCurrentIndex(index);
  txtName->setText(QString::fromStdU16String(name));
  chkQuiet->setChecked(quiet);
}

// A threshold outside its spin box's range is shown clamped, and EditedSwitches then returns the
// clamped value, not the one passed in.
void frmOption::ShowSwitches(const dialogs::DriveSwitches& switches) {
  chkNames->setChecked(switches.names);
  txtThreshold[0]->setValue(switches.lowPercent);
  txtThreshold[1]->setValue(switches.criticalPercent);
  txtThreshold[2]->setValue(switches.criticalGB);
  chkNotify->setChecked(switches.notify);
}

dialogs::DriveSwitches frmOption::EditedSwitches() const {
  // Filled by position: the three thresholds are neighbouring integers, so swapping two would
  // compile and silently exchange their meaning.
  return {chkNames->isChecked(), txtThreshold[0]->value(), txtThreshold[1]->value(), txtThreshold[2]->value(),
          chkNotify->isChecked()};
}

std::optional<std::uint32_t> frmOption::ChooseColour(std::uint32_t initial) {
  // The qualified name is needed: inside the class, plain ChooseColour finds this member, not the
  // free function that opens the chooser. ChooseFont below does the same.
  const std::optional<QColor> chosen = dialogs::qt::ChooseColour(this, window::qt::ColorFromBgr(initial));
  if (!chosen) return std::nullopt;
  return window::qt::BgrFromColor(*chosen);
}

std::optional<dialogs::FontSample> frmOption::ChooseFont(const dialogs::FontSample& initial) {
  const std::optional<dialogs::qt::FontChoice> chosen = dialogs::qt::ChooseFont(this, ChoiceOf(initial));
  // Cancel stays an empty result, so the core can tell it from choosing the initial font again.
  if (!chosen) return std::nullopt;
  return SampleOf(*chosen);
}

// Returns at once instead of waiting for the dialog to close. On a dialog already open, the last
// two calls bring it to the front.
void frmOption::Show() {
  show();
  raise();
  activateWindow();
}

void frmOption::Close() { close(); }

// Esc closes the dialog like Cancel.
void frmOption::reject() { core_.btnCancel_Click(); }

// Does not call QDialog::closeEvent, which would run reject() and so send the title bar's close
// button through btnCancel_Click. The signal comes last because the owner destroys the dialog on
// every close, so nothing here may use it afterwards.
void frmOption::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace dialogs::qt
