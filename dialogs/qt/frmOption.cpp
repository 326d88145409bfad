#include "dialogs/qt/frmOption.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "dialogs/qt/choosers.h"
#include "dialogs/qt/twips_layout.h"
#include "settings/settings_store.h"
#include "window/qt/look.h"
#include "window/qt/program_icon.h"
#include "window/qt/stay_above.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Pixels between a caption and its sample.
constexpr int kCaptionGap = 4;

// Where each row of the dialog sits, in twips: caption, sample and its button.
struct RowDesign {
  const char* caption;
  int top;
  int captionWidth;
  int sampleWidth;
  int buttonLeft;
};
constexpr std::array<RowDesign, 3> kRows{{
    {"文字色", 240, 540, 975, 1800},
    {"背景色", 660, 540, 975, 1800},
    {"フォント", 1080, 570, 1455, 2280},
}};

dialogs::FontChoice FontOf(const QFont& font) {
  return {font.family(), font.bold(), font.italic(), font.pointSizeF()};
}

void SetFontOf(QWidget& widget, const dialogs::FontChoice& choice) {
  QFont font = widget.font();
  font.setFamily(choice.name);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  if (choice.size > 0) font.setPointSizeF(choice.size);
  widget.setFont(font);
}

}  // namespace

frmOption::frmOption(std::span<QLabel* const> lines, QFrame& frame, SettingsStore& settings)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QString::fromUtf8("キャンセル"), this)),
      lines_(lines),
      frame_(frame),
      settings_(settings) {
  setWindowTitle(QString::fromUtf8("オプション"));
  setFont(dialogs::DesignFont());
  setWindowIcon(ProgramIcon());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const RowDesign& row = kRows[i];
    lblColName[i] = new QLabel(QString::fromUtf8(row.caption), this);
    dialogs::PlaceInTwips(*lblColName[i], 240, row.top + 75, row.captionWidth, 180);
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
    connect(btnColor[i], &QPushButton::clicked, this, [this, i] { btnColor_Click(static_cast<int>(i)); });
  }
  lblColor[2]->setText(QString::fromUtf8("フォント"));
  SetBackColor(*lblColor[2], kWhite);
  dialogs::PlaceInTwips(*btnOK, 2760, 600, 1215, 375);
  dialogs::PlaceInTwips(*btnCancel, 2760, 1035, 1215, 375);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &frmOption::btnOK_Click);
  connect(btnCancel, &QPushButton::clicked, this, &frmOption::btnCancel_Click);
  dialogs::SizeAndCentre(*this, 4185, 1650);
  // Stacked over the panel whose lines it styles, even one that stays on top,
  // and so are its choosers.
  KeepAbove(*this, frame_);
  Form_Load();
}

frmOption::~frmOption() = default;

void frmOption::Form_Load() {
  const QLabel& first = *lines_.front();
  SetBackColor(*lblColor[0], ForeColor(first));
  SetBackColor(*lblColor[1], BackColor(first));
  const dialogs::FontChoice font = FontOf(first.font());
  lblColor[2]->setText(font.name);
  SetFontOf(*lblColor[2], font);
}

void frmOption::btnColor_Click(int index) {
  if (index == 0 || index == 1) {
    QLabel& sample = *lblColor[static_cast<std::size_t>(index)];
    const std::optional<QColor> chosen = dialogs::ChooseColour(this, ColorFromBgr(BackColor(sample)));
    if (chosen) SetBackColor(sample, BgrFromColor(*chosen));
    return;
  }
  QLabel& sample = *lblColor[2];
  const std::optional<dialogs::FontChoice> chosen = dialogs::ChooseFont(this, FontOf(sample.font()));
  if (!chosen) return;
  sample.setText(chosen->name);
  SetFontOf(sample, *chosen);
}

void frmOption::btnOK_Click() {
  const dialogs::FontChoice font = FontOf(lblColor[2]->font());
  const std::uint32_t fore = BackColor(*lblColor[0]);
  const std::uint32_t back = BackColor(*lblColor[1]);
  for (QLabel* label : lines_) {
    SetFontOf(*label, font);
    SetForeColor(*label, fore);
    SetBackColor(*label, back);
  }
  SetBackColor(frame_, back);
  close();
  emit lookApplied();

  const QLabel& first = *lines_.front();
  const dialogs::FontChoice recorded = FontOf(first.font());
  settings_.RecordLook({recorded.name.toStdU16String(), recorded.bold, recorded.italic, recorded.size,
                        ForeColor(first), BackColor(first)});
}

void frmOption::btnCancel_Click() { close(); }

// Esc closes the dialog like Cancel, through the same close.
void frmOption::reject() { close(); }

void frmOption::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}
