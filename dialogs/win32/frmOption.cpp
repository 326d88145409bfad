#include "dialogs/win32/frmOption.h"

#include <utility>

#include "dialogs/win32/choosers.h"
#include "dialogs/win32/twips_controls.h"
#include "platform/win32/wide_text.h"
#include "settings/settings_store.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"

namespace dialogs_win32 {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kFirstColorButton = 300;

// Where each row of the dialog sits, in twips: caption, sample and its button.
struct RowDesign final {
  const char16_t* caption;
  double top;
  double captionWidth;
  double sampleWidth;
  double buttonLeft;
};
constexpr std::array<RowDesign, 3> kRows{{
    {u"文字色", 240, 540, 975, 1800},
    {u"背景色", 660, 540, 975, 1800},
    {u"フォント", 1080, 570, 1455, 2280},
}};

void Replace(HBRUSH& brush, COLORREF colour) {
  if (brush != nullptr) ::DeleteObject(brush);
  brush = ::CreateSolidBrush(colour);
}

}  // namespace

frmOption::frmOption(const win32::LineStyle& first, SettingsStore& settings, PanelRestyle restyle)
    : samples_(first), settings_(settings), restyle_(std::move(restyle)) {}

bool frmOption::Load() {
  // The default frame: title bar with close, minimise and maximise, a sizing border, a task button.
  if (!Create(L"Spacewarden.frmOption", L"オプション", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, CW_USEDEFAULT,
              CW_USEDEFAULT, 0, 0, nullptr, nullptr, ::GetSysColorBrush(COLOR_BTNFACE))) {
    return false;
  }
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(win32::ProgramIcon(16)));
  designFont_.Reset(win32::CreateChoiceFont(DesignFont(), win32::WindowDpi(Handle())));
  const HFONT font = designFont_.Get();
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const RowDesign& row = kRows[i];
    FitToText(AddControl(Handle(), L"STATIC", row.caption, SS_LEFT | SS_NOPREFIX,
                         {240, row.top + 75, row.captionWidth, 180}, 0, font));
    lblColor[i] = AddControl(Handle(), L"STATIC", {}, SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | WS_BORDER,
                             {840, row.top, row.sampleWidth, 330}, 0, font);
    AddControl(Handle(), L"BUTTON", u"...", BS_PUSHBUTTON | WS_TABSTOP, {row.buttonLeft, row.top, 330, 330},
               kFirstColorButton + static_cast<int>(i), font);
  }
  AddControl(Handle(), L"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, {2760, 600, 1215, 375}, IDOK, font);
  AddControl(Handle(), L"BUTTON", u"キャンセル", BS_PUSHBUTTON | WS_TABSTOP, {2760, 1035, 1215, 375}, IDCANCEL, font);
  SizeAndCentre(Handle(), 4185, 1650);

  // The load step: the samples show the first line's colours and font.
  Replace(brushes_[0], samples_.fore);
  Replace(brushes_[1], samples_.back);
  Replace(brushes_[2], kWhite);
  ShowFontSample();
  return true;
}

void frmOption::ShowUp() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
}

void frmOption::ShowFontSample() {
  sampleFont_.Reset(win32::CreateChoiceFont(samples_.font, win32::WindowDpi(Handle())));
  ::SendMessageW(lblColor[2], WM_SETFONT, reinterpret_cast<WPARAM>(sampleFont_.Get()), TRUE);
  ::SetWindowTextW(lblColor[2], platform::Wide(samples_.font.name));
}

void frmOption::btnColor_Click(int index) {
  if (index == 0 || index == 1) {
    COLORREF& sample = index == 0 ? samples_.fore : samples_.back;
    const std::optional<COLORREF> chosen = ChooseColour(Handle(), sample);
    if (!chosen) return;
    sample = *chosen;
    Replace(brushes_[static_cast<std::size_t>(index)], sample);
    ::InvalidateRect(lblColor[static_cast<std::size_t>(index)], nullptr, TRUE);
    return;
  }
  const std::optional<win32::FontChoice> chosen = ChooseLineFont(Handle(), samples_.font);
  if (!chosen) return;
  samples_.font = *chosen;
  ShowFontSample();
}

// The lines take the samples, the dialog closes, the panel is laid out with the
// new line sizes, and the settings record the look the first line now has.
void frmOption::btnOK_Click() {
  const win32::LineStyle look = samples_;
  SettingsStore& settings = settings_;
  const PanelRestyle restyle = restyle_;
  restyle.apply(look);
  ::DestroyWindow(Handle());
  restyle.relayout();
  settings.RecordLook({look.font.name, look.font.bold, look.font.italic, look.font.points, look.fore, look.back});
}

HBRUSH frmOption::SampleBrush(HWND sample) {
  for (std::size_t i = 0; i < lblColor.size(); ++i) {
    if (lblColor[i] == sample) return brushes_[i];
  }
  return nullptr;
}

LRESULT frmOption::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (HIWORD(wParam) != BN_CLICKED) break;
      if (id == IDOK) {
        btnOK_Click();
      } else if (id == IDCANCEL) {
        ::DestroyWindow(Handle());
      } else if (id >= kFirstColorButton && id < kFirstColorButton + 3) {
        btnColor_Click(id - kFirstColorButton);
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      if (const HBRUSH brush = SampleBrush(reinterpret_cast<HWND>(lParam))) {
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_DESTROY:
      for (HBRUSH& brush : brushes_) {
        if (brush != nullptr) ::DeleteObject(brush);
        brush = nullptr;
      }
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace dialogs_win32
