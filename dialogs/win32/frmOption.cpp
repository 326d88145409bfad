/*
 * Builds the options window from the design tables and joins it to the options core: that core
 * fills the controls through the view methods, and OnMessage turns clicks and edits into calls on
 * it. The controls hold what is being edited, and EditedSwitches reads the switches back from them
 * on request. A sample is a plain static control that gets its colour from a brush when it paints,
 * so a new colour means a new brush and a repaint. Create has to succeed before the controls can
 * be filled, and the samples' brushes are released when the window is destroyed.
 */
#include "dialogs/win32/frmOption.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "dialogs/caption_column.h"
#include "dialogs/options_design.h"
#include "dialogs/win32/choosers.h"
#include "dialogs/win32/twips_controls.h"
#include "platform/win32/wide_text.h"
#include "window/win32/monitor_dpi.h"
#include "window/win32/program_icon.h"

namespace dialogs::win32 {
namespace {

// The button of row i has the id 300 + i, and OnMessage subtracts the base again: a click on 302
// is reported as index 2.
constexpr int kFirstColorButton = 300;
// The drives' part.
constexpr int kDriveList = 400;
constexpr int kNameEdit = 401;
constexpr int kQuietCheck = 402;
constexpr int kNamesCheck = 403;
constexpr int kNotifyCheck = 404;
// Three ids in a row, 410 to 412: the low percentage, the critical percentage and the critical GB.
// ShowSwitches and EditedSwitches both count on this order.
constexpr int kFirstThreshold = 410;

// The control's rectangle in its parent's client pixels, the coordinates SetWindowPos takes for a
// child. GetWindowRect answers in screen pixels, and the mapping treats the rectangle as its two
// corner points.
RECT PlaceInParent(HWND control) {
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The sample captions keep one left edge clear of the samples
// (dialogs/caption_column.h); every control the design puts at that edge moves
// with them.
void AlignLeftColumn(HWND dialog, std::span<const HWND> captions, HWND sample) {
  int widest = 0;
  // The captions have been fitted to their text by now, so these are the widths really drawn, not
  // the designed ones.
  for (HWND caption : captions) {
    const RECT place = PlaceInParent(caption);
    widest = std::max(widest, static_cast<int>(place.right - place.left));
  }
  // The enumeration callback can capture nothing, so both edges travel through its LPARAM. A local
  // will do, as EnumChildWindows returns only after the last callback.
  struct Column {
    LONG designed;
    int left;
  } column{PlaceInParent(captions.front()).left, 0};
  // The designed edge is read back from the first caption before anything moves. Once the loop
  // below has started, that caption may already stand at the new edge.
  column.left = dialogs::CaptionColumnLeft(column.designed, PlaceInParent(sample).left, dialogs::kCaptionGap, widest);
  ::EnumChildWindows(
      dialog,
      [](HWND control, LPARAM data) -> BOOL {
        const auto& to = *reinterpret_cast<const Column*>(data);
        const RECT place = PlaceInParent(control);
        // Both sides are pixels measured from real controls, so the twips need no second
        // conversion that might round differently. The move keeps the control's size, and also its
        // z-order, which Tab follows.
        if (place.left == to.designed) {
          ::SetWindowPos(control, nullptr, to.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // FALSE would end the enumeration at this control and leave the later ones at the old
        // edge.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&column));
}

// The colour appears only when the control next paints, so a caller whose sample may already be
// visible must invalidate it too.
void Replace(window::win32::OwnedBrush& brush, COLORREF colour) { brush.Reset(::CreateSolidBrush(colour)); }

// A field of the drives' part with its caption before it.
void AddField(HWND dialog, const dialogs::OptionFieldDesign& field, const wchar_t* windowClass, DWORD style, int id,
              HFONT font) {
  // The caption starts a little below the field's top and is given the room up to the field: with
  // captions at 100 and a field at 1300, say, it is 1200 twips wide until it is fitted to its
  // text.
  const int captionTop = field.top + dialogs::kCaptionBelowRow;
  const HWND caption = AddControl(
      dialog, L"STATIC", field.caption, SS_LEFT | SS_NOPREFIX,
      {dialogs::kCaptionLeft, captionTop, field.left - dialogs::kCaptionLeft, dialogs::kCaptionHeight}, 0, font);
  FitToText(caption);
  AddControl(dialog, windowClass, {}, style | WS_TABSTOP, {field.left, field.top, field.width, dialogs::kFieldHeight},
             id, font);
}

void AddCheck(HWND dialog, const dialogs::OptionCheckDesign& check, int id, HFONT font) {
  AddControl(dialog, L"BUTTON", check.caption, BS_AUTOCHECKBOX | WS_TABSTOP,
             {check.left, check.top, check.width, dialogs::kFieldHeight}, id, font);
}

void AddButton(HWND dialog, const dialogs::OptionButtonDesign& button, DWORD kind, int id, HFONT font) {
  const dialogs::OptionBoxDesign& box = button.box;
  AddControl(dialog, L"BUTTON", button.caption, kind | WS_TABSTOP, {box.left, box.top, box.width, box.height}, id,
             font);
}

bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void Check(HWND dialog, int id, bool on) { ::CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

window::win32::FontLook LookOf(const dialogs::FontSample& font) {
  return {font.name, font.bold, font.italic, font.size};
}

}  // namespace

// Only a reference to the options core is kept, so the core has to outlive this window.
frmOption::frmOption(dialogs::Options& options, std::function<void()> unloaded)
    : options_(options), unloaded_(std::move(unloaded)) {}

bool frmOption::Create(HWND panel) {
  // A fixed border with a close button and no minimise or maximise button, and
  // a task button of its own although it is owned.
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  // The window starts without a size and unseen; SizeAndCentre sets its size and place once the
  // controls are in.
  if (!NativeWindow::Create(L"Spacewarden.frmOption", platform::Wide(dialogs::kOptionsCaption), kStyle, WS_EX_APPWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, panel, nullptr, ::GetSysColorBrush(COLOR_BTNFACE))) {
    return false;
  }
  ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(32)));
  ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(window::win32::ProgramIcon(16)));
  // A control uses its font without owning it, so the font is a member that lives on after Create
  // returns.
  designFont_.Reset(window::win32::CreateFontOf(DesignFont(), window::win32::WindowDpi(Handle())));
  const HFONT font = designFont_.Get();
  std::array<HWND, dialogs::kOptionRows.size()> captions{};
  // The index ties a row together: row i has the caption captions[i], the sample lblColor[i], its
  // brush brushes_[i] and the button 300 + i.
  for (std::size_t i = 0; i < dialogs::kOptionRows.size(); ++i) {
    const dialogs::OptionRowDesign& row = dialogs::kOptionRows[i];
    const int captionTop = row.top + dialogs::kCaptionBelowRow;
    const HWND caption = captions[i] =
        AddControl(Handle(), L"STATIC", row.caption, SS_LEFT | SS_NOPREFIX,
                   {dialogs::kCaptionLeft, captionTop, row.captionWidth, dialogs::kCaptionHeight}, 0, font);
    FitToText(caption);
    // A font name wider than its sample ends in an ellipsis.
    constexpr DWORD kSample = SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | SS_ENDELLIPSIS | WS_BORDER;
    lblColor[i] = AddControl(Handle(), L"STATIC", {}, kSample,
                             {dialogs::kSampleLeft, row.top, row.sampleWidth, dialogs::kSampleHeight}, 0, font);
    AddControl(Handle(), L"BUTTON", dialogs::kChooserButtonCaption, BS_PUSHBUTTON | WS_TABSTOP,
               {row.buttonLeft, row.top, dialogs::kSampleHeight, dialogs::kSampleHeight},
               kFirstColorButton + static_cast<int>(i), font);
  }
  // The font sample's caption until the load step names the font.
  ::SetWindowTextW(lblColor[2], platform::Wide(dialogs::kFontSampleCaption));
  // The font sample's background is set just this once, since SetColourSample turns index 2 away.
  Replace(brushes_[2], dialogs::kFontSampleBack);
  // Tab visits the controls in the order they are created, so OK and Cancel come after the
  // choosers' buttons and before the drives' part. Moving these calls changes the keyboard order.
  AddButton(Handle(), dialogs::kOkButton, BS_DEFPUSHBUTTON, IDOK, font);
  AddButton(Handle(), dialogs::kCancelButton, BS_PUSHBUTTON, IDCANCEL, font);
  AddField(Handle(), dialogs::kDriveField, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, kDriveList, font);
  AddField(Handle(), dialogs::kNameField, L"EDIT", ES_AUTOHSCROLL | WS_BORDER, kNameEdit, font);
  AddCheck(Handle(), dialogs::kQuietCheck, kQuietCheck, font);
  // Typing is limited to digits, five at most, so the largest number that can be typed is 99999,
  // which fits an int. Whether a threshold makes sense is not checked here.
  for (std::size_t i = 0; i < dialogs::kThresholdFields.size(); ++i) {
    AddField(Handle(), dialogs::kThresholdFields[i], L"EDIT", ES_NUMBER | ES_RIGHT | WS_BORDER,
             kFirstThreshold + static_cast<int>(i), font);
    ::SendDlgItemMessageW(Handle(), kFirstThreshold + static_cast<int>(i), EM_SETLIMITTEXT, 5, 0);
  }
  // Only the level's name is set here; its colours come with SetLevelSamples, which pairs
  // lblLevel[i] with kLevelSamples[i] by the same index.
  for (std::size_t i = 0; i < dialogs::kLevelSamples.size(); ++i) {
    const dialogs::LevelSampleDesign& level = dialogs::kLevelSamples[i];
    lblLevel[i] =
        AddControl(Handle(), L"STATIC", warnings::LevelName(level.level), SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX,
                   {dialogs::kLevelSampleLeft, level.top, dialogs::kLevelSampleWidth, dialogs::kFieldHeight}, 0, font);
  }
  AddCheck(Handle(), dialogs::kNamesCheck, kNamesCheck, font);
  AddCheck(Handle(), dialogs::kNotifyCheck, kNotifyCheck, font);
  // This has to follow the last AddField and AddCheck: it moves the children that exist now, and
  // one added later would stay at the designed edge.
  AlignLeftColumn(Handle(), captions, lblColor[0]);
  SizeAndCentre(Handle(), dialogs::kOptionsWidth, dialogs::kOptionsHeight);
  return true;
}

// 0x00BBGGRR is a COLORREF's own order.
void frmOption::SetLevelSamples(const panel::LevelPaints& paints) {
  for (std::size_t i = 0; i < lblLevel.size(); ++i) {
    // The result is dereferenced at once, so each level in kLevelSamples must be one that PaintOf
    // has a paint for.
    const panel::LevelPaint paint = *panel::PaintOf(paints, dialogs::kLevelSamples[i].level);
    Replace(levelBrushes_[i], paint.band);
    levelText_[i] = paint.text;
    ::InvalidateRect(lblLevel[i], nullptr, TRUE);
  }
}

// Index 0 or 1; others are ignored, among them 2, the font sample. The value has red in its lowest
// byte, as a COLORREF does, so 0x000000FF is pure red and needs no conversion.
void frmOption::SetColourSample(int index, std::uint32_t bgr) {
  if (index != 0 && index != 1) return;
  const auto i = static_cast<std::size_t>(index);
  Replace(brushes_[i], bgr);
  ::InvalidateRect(lblColor[i], nullptr, TRUE);
}

// The sample is drawn in the font it names, scaled for this window's dpi. The box is not fitted to
// the text and keeps its designed size.
void frmOption::SetFontSample(const dialogs::FontSample& font) {
  sampleFont_.Reset(window::win32::CreateFontOf(LookOf(font), window::win32::WindowDpi(Handle())));
  ::SendMessageW(lblColor[2], WM_SETFONT, reinterpret_cast<WPARAM>(sampleFont_.Get()), TRUE);
  ::SetWindowTextW(lblColor[2], platform::Wide(font.name));
}

std::optional<std::uint32_t> frmOption::ChooseColour(std::uint32_t initial) {
  // The qualified name is needed: inside this class a plain ChooseColour would find this method
  // itself.
  return dialogs::win32::ChooseColour(Handle(), initial);
}

std::optional<dialogs::FontSample> frmOption::ChooseFont(const dialogs::FontSample& initial) {
  // This window owns the chooser, so it takes no input while the chooser is open.
  const std::optional<window::win32::FontLook> chosen = ChooseLineFont(Handle(), LookOf(initial));
  if (!chosen) return std::nullopt;
  return dialogs::FontSample{chosen->name, chosen->bold, chosen->italic, chosen->points};
}

// Refilling the list leaves no drive selected until ShowDriveRow picks one. With no drives, the
// name and the do-not-warn box are disabled, as there is nothing they could apply to.
void frmOption::ShowDrives(const std::vector<rt::Text>& drives) {
  const HWND list = ::GetDlgItem(Handle(), kDriveList);
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  // The list is created without sorting, so a drive's position in it equals its index in `drives`.
  // The index given to cboDrive_Click relies on that.
  for (const rt::Text& drive : drives) {
    ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::Wide(drive)));
  }
  ::EnableWindow(::GetDlgItem(Handle(), kNameEdit), !drives.empty());
  ::EnableWindow(::GetDlgItem(Handle(), kQuietCheck), !drives.empty());
}

void frmOption::ShowDriveRow(int index, const rt::Text& name, bool quiet) {
  ::SendDlgItemMessageW(Handle(), kDriveList, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // The edit control sends EN_CHANGE before SetDlgItemTextW returns, so the flag need only cover
  // that one call. Without it, the name written here would reach txtName_Change as if the user had
  // typed it.
  showingRow_ = true;
  ::SetDlgItemTextW(Handle(), kNameEdit, platform::Wide(name));
  showingRow_ = false;
  // Setting a check mark or the list's selection from code sends no click or selection message, so
  // neither needs the flag.
  Check(Handle(), kQuietCheck, quiet);
}

void frmOption::ShowSwitches(const dialogs::DriveSwitches& switches) {
  Check(Handle(), kNamesCheck, switches.names);
  // EditedSwitches must read in the same order: 10, 5 and 2 go to the fields 410, 411 and 412.
  const int values[] = {switches.lowPercent, switches.criticalPercent, switches.criticalGB};
  for (int i = 0; i < 3; ++i) ::SetDlgItemInt(Handle(), kFirstThreshold + i, static_cast<UINT>(values[i]), FALSE);
  Check(Handle(), kNotifyCheck, switches.notify);
}

dialogs::DriveSwitches frmOption::EditedSwitches() const {
  // With no success flag asked for, an empty field reads as 0, just like a typed 0.
  const auto value = [this](int id) { return static_cast<int>(::GetDlgItemInt(Handle(), id, nullptr, FALSE)); };
  return {Checked(Handle(), kNamesCheck), value(kFirstThreshold), value(kFirstThreshold + 1),
          value(kFirstThreshold + 2), Checked(Handle(), kNotifyCheck)};
}

// This also serves a window that is already open: it comes to the front, and a control in it that
// has the keyboard keeps it.
void frmOption::Show() {
  ::ShowWindow(Handle(), SW_SHOWNORMAL);
  ::SetForegroundWindow(Handle());
  // The keyboard starts on OK, so Tab, Enter and Esc work at once.
  if (!::IsChild(Handle(), ::GetFocus())) ::SetFocus(::GetDlgItem(Handle(), IDOK));
}

void frmOption::Close() {
  // Destroys the window directly. Sending WM_CLOSE instead would count as Cancel and call back
  // into the options core.
  if (Handle() != nullptr) ::DestroyWindow(Handle());
}

void frmOption::Destroyed() {
  // The samples' brushes go with the window they paint.
  for (window::win32::OwnedBrush& brush : brushes_) brush.Reset(nullptr);
  for (window::win32::OwnedBrush& brush : levelBrushes_) brush.Reset(nullptr);
  // Called last: the brushes are released by then, and no member is touched afterwards.
  unloaded_();
}

// Null for a control that is not one of the samples, which tells OnMessage to leave its painting
// to the default.
HBRUSH frmOption::SampleBrush(HWND sample) const {
  for (std::size_t i = 0; i < lblColor.size(); ++i) {
    if (lblColor[i] == sample) return brushes_[i].Get();
  }
  return nullptr;
}

LRESULT frmOption::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id == kDriveList && code == CBN_SELCHANGE) {
        options_.cboDrive_Click(static_cast<int>(::SendDlgItemMessageW(Handle(), kDriveList, CB_GETCURSEL, 0, 0)));
      } else if (id == kNameEdit && code == EN_CHANGE && !showingRow_) {
        // Runs at each change of the text, not just when the field loses the keyboard, so the core
        // receives each state in between.
        options_.txtName_Change(ControlText(::GetDlgItem(Handle(), kNameEdit)));
      } else if (code != BN_CLICKED) {
        // Other notifications, such as the list dropping down or a field gaining the focus, take
        // the default. An EN_CHANGE held back by showingRow_ ends here too.
        break;
      } else if (id == IDOK) {
        // Enter and Esc arrive as IDOK and IDCANCEL with the code of a click, so they take the
        // same branches as the buttons.
        options_.btnOK_Click();
      } else if (id == IDCANCEL) {
        options_.btnCancel_Click();
      } else if (id == kQuietCheck) {
        // An automatic check box has already switched when its click is reported, so this reads
        // the new state. The other two boxes have no branch; EditedSwitches reads them.
        options_.chkQuiet_Click(Checked(Handle(), kQuietCheck));
      } else if (id >= kFirstColorButton && id < kFirstColorButton + static_cast<int>(dialogs::kOptionRows.size())) {
        options_.btnColor_Click(id - kFirstColorButton);
        // Return after a chooser is OK, not that chooser again.
        const HWND ok = ::GetDlgItem(Handle(), IDOK);
        ::SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ok), TRUE);
      }
      return 0;
    }
    case WM_CLOSE:
      // The title bar's close button cancels, like Cancel.
      options_.btnCancel_Click();
      return 0;
    // Captions send this message as well, and so does the name field while it is disabled. Only
    // the samples are answered here.
    case WM_CTLCOLORSTATIC:
      for (std::size_t i = 0; i < lblLevel.size(); ++i) {
        if (lblLevel[i] != reinterpret_cast<HWND>(lParam)) continue;
        // 0x00BBGGRR is a COLORREF's own order.
        ::SetTextColor(reinterpret_cast<HDC>(wParam), levelText_[i]);
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(levelBrushes_[i].Get());
      }
      if (const HBRUSH brush = SampleBrush(reinterpret_cast<HWND>(lParam))) {
        ::SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        // The system fills the background with this brush but does not take it over, so it has to
        // stay alive while the sample can paint.
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace dialogs::win32
