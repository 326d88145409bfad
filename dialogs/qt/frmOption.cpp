#include "dialogs/qt/frmOption.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "dialogs/options_design.h"
#include "dialogs/qt/choosers.h"
#include "dialogs/qt/twips_layout.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Pixels between a caption and its sample.
constexpr int kCaptionGap = 4;

dialogs::FontChoice ChoiceOf(const dialogs::FontSample& font) {
  return {QString::fromStdU16String(font.name), font.bold, font.italic, font.size};
}

dialogs::FontSample SampleOf(const dialogs::FontChoice& choice) {
  return {choice.name.toStdU16String(), choice.bold, choice.italic, choice.size};
}

}  // namespace

frmOption::frmOption(dialogs::Options& core, QWidget& panel)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QString::fromUtf8("キャンセル"), this)),
      core_(core) {
  setWindowTitle(QString::fromUtf8("オプション"));
  setFont(dialogs::DesignFont());
  setWindowIcon(ProgramIcon());
  for (std::size_t i = 0; i < dialogs::kOptionRows.size(); ++i) {
    const dialogs::OptionRowDesign& row = dialogs::kOptionRows[i];
    lblColName[i] = new QLabel(QString::fromUtf16(row.caption), this);
    dialogs::PlaceInTwips(*lblColName[i], 240, row.top + dialogs::kCaptionBelowRow, row.captionWidth, 180);
    lblColName[i]->adjustSize();
    lblColor[i] = new QLabel(this);
    lblColor[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    dialogs::PlaceInTwips(*lblColor[i], 840, row.top, row.sampleWidth, 330);
    // A font whose captions come out wider than designed would run under the
    // sample; such a caption keeps its gap to the sample and grows to the left.
    const int overlap = lblColName[i]->geometry().right() + kCaptionGap - lblColor[i]->x();
    if (overlap > 0) lblColName[i]->move(std::max(0, lblColName[i]->x() - overlap), lblColName[i]->y());
    btnColor[i] = new QPushButton(QStringLiteral("..."), this);
    dialogs::PlaceInTwips(*btnColor[i], row.buttonLeft, row.top, 330, 330);
    connect(btnColor[i], &QPushButton::clicked, this, [this, i] { core_.btnColor_Click(static_cast<int>(i)); });
  }
  lblColor[2]->setText(QString::fromUtf8("フォント"));
  SetBackColor(*lblColor[2], kWhite);
  dialogs::PlaceInTwips(*btnOK, 2760, 600, 1215, 375);
  dialogs::PlaceInTwips(*btnCancel, 2760, 1035, 1215, 375);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { core_.btnOK_Click(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { core_.btnCancel_Click(); });
  dialogs::SizeAndCentre(*this, 4185, 1650);
  // Stacked over the panel whose lines it styles, even one that stays on top,
  // and so are its choosers.
  KeepAbove(*this, panel);
}

frmOption::~frmOption() = default;

void frmOption::SetColourSample(int index, std::uint32_t bgr) {
  SetBackColor(*lblColor[static_cast<std::size_t>(index)], bgr);
}

void frmOption::SetFontSample(const dialogs::FontSample& font) {
  QLabel& sample = *lblColor[2];
  sample.setText(QString::fromStdU16String(font.name));
  QFont drawn = sample.font();
  drawn.setFamily(QString::fromStdU16String(font.name));
  drawn.setBold(font.bold);
  drawn.setItalic(font.italic);
  if (font.size > 0) drawn.setPointSizeF(font.size);
  sample.setFont(drawn);
}

std::optional<std::uint32_t> frmOption::ChooseColour(std::uint32_t initial) {
  const std::optional<QColor> chosen = dialogs::ChooseColour(this, ColorFromBgr(initial));
  if (!chosen) return std::nullopt;
  return BgrFromColor(*chosen);
}

std::optional<dialogs::FontSample> frmOption::ChooseFont(const dialogs::FontSample& initial) {
  const std::optional<dialogs::FontChoice> chosen = dialogs::ChooseFont(this, ChoiceOf(initial));
  if (!chosen) return std::nullopt;
  return SampleOf(*chosen);
}

void frmOption::Show() {
  show();
  raise();
  activateWindow();
}

void frmOption::Close() { close(); }

// Esc closes the dialog like Cancel.
void frmOption::reject() { core_.btnCancel_Click(); }

void frmOption::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}
