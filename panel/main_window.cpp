#include "panel/main_window.h"

#include <functional>
#include <utility>

#include "panel/panel_design.h"
#include "runtime/error.h"
#include "runtime/number.h"
#include "runtime/text.h"
#include "window/tray_code.h"

namespace panel {
namespace {

// A step of the load sequence that fails is skipped; the sequence goes on.
void Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const rt::Error&) {
  }
}

// A settings text read as the 32-bit number a colour is kept as.
// A number outside 0..0xFFFFFF is no colour: the line refuses it.
std::uint32_t ColourValue(const rt::Text& text) {
  const std::int32_t value = rt::ToLong(rt::ParseNumber(text));
  if (value < 0 || value > 0xFFFFFF) rt::Raise(rt::ErrorKind::InvalidCall);
  return static_cast<std::uint32_t>(value);
}

// A stored edge: empty gives 0, a text that is no number raises.
float StoredEdge(const rt::Text& text) { return text.empty() ? 0.0f : rt::ToSingle(rt::ParseNumber(text)); }

}  // namespace

MainWindow::MainWindow(settings::SettingsStore& settings, drives::DriveSource& drives, MainWindowRequests& program,
                       LowSpaceWarnings* warnings)
    : settings_(settings), drives_(drives), program_(program), warnings_(warnings) {}

// The drives outlive the window: they are told to stop ticking it.
MainWindow::~MainWindow() {
  if (view_ != nullptr) StopTicks();
}

void MainWindow::StopTicks() {
  drives_.SetTicker({});
  if (warnings_ != nullptr) warnings_->WakeWith({});
}

void MainWindow::Form_Load(MainWindowView& view) {
  if (view_ != nullptr) return;
  view_ = &view;
  const settings::typSetting& gSetting = settings_.gSetting();
  if (warnings_ != nullptr) warnings_->Bind(view);
  panel_.emplace(NameSettings{gSetting.Drive, gSetting.Name, gSetting.NameCheck}, drives_, view.Slots(), warnings_);
  // The drives tick the window when they have something new, the trash when it has answered.
  std::function<void()> tick = view.StartTimer();
  if (warnings_ != nullptr) warnings_->WakeWith(tick);
  drives_.SetTicker(std::move(tick));

  // The lines' reset and their stored look in one pass: nothing is drawn
  // between the two, so the reset look is never seen. A value the settings
  // cannot give keeps the reset's choice.
  LineLook look{rt::Text(kLineFont), false, false, kLineFontPoints, kLineFore, kPanelBack};
  if (gSetting.Itar == -1) look.italic = true;
  if (gSetting.Bold == -1) look.bold = true;
  if (gSetting.Size > 0) look.size = gSetting.Size;
  if (!gSetting.Font.empty()) look.font = gSetting.Font;
  Attempt([&] { look.fore = ColourValue(gSetting.Fore); });
  bool frameBack = false;
  Attempt([&] {
    look.back = ColourValue(gSetting.Back);
    frameBack = true;
  });
  view.ResetLines();
  view.ApplyLook(look);
  if (frameBack) view.SetFrameBackColor(look.back);

  if (view.KnowsPosition()) {
    Attempt([&] { view.Move(view.Bounds().left, StoredEdge(gSetting.Top)); });
    Attempt([&] { view.Move(StoredEdge(gSetting.Left), view.Bounds().top); });
    positionStored_ = !gSetting.Top.empty() && !gSetting.Left.empty();
  }
  // Laid out before it shows, so that its first frame is its lines: a window
  // shown first would be seen for a moment at its design size, unpainted.
  S_SetDisk(0);
  view.Show();

  // Always on top when Front is 1; the entry's check mark follows.
  const bool front = gSetting.Front == 1;
  program_.MarkFront(front);
  ApplyFront(front);

  KeepOnAvailableArea();
  UpdateTray();
  view.AddTrayIcon();
}

// A place that no available area holds wholly (a monitor unplugged, a lower
// resolution, a new panel of the window manager) is brought onto the nearest,
// once the window has the size of its lines. A compositor places the window itself.
void MainWindow::KeepOnAvailableArea() {
  if (view_->KnowsPosition()) view_->KeepOnNearestScreen();
}

void MainWindow::Form_Unload() {
  if (view_ == nullptr || unloaded_) return;
  unloaded_ = true;
  StopTicks();
  view_->RemoveTrayIcon();
  const std::optional<settings::WindowPlace> place = PlaceToSave();
  // Hidden first: the widget is gone from the desktop however long the save takes.
  view_->Hide();
  // The store has said on stderr what could not be saved; the exit status says it too.
  if (!settings_.SaveAtClose(place)) program_.CloseSaveFailed();
  program_.S_UnloadAll();
}

// The close saves the position the window stands at when it is the widget's:
// where the widget put it (the stored place, a drag, a move onto a screen) or,
// with none stored, wherever it stands. One the window system placed on its own
// leaves the stored position as it was.
std::optional<settings::WindowPlace> MainWindow::PlaceToSave() const {
  if (!view_->KnowsPosition() || (positionStored_ && !view_->StandsWherePut())) return std::nullopt;
  return settings::WindowPlace{view_->Bounds().top, view_->Bounds().left};
}

void MainWindow::Unload() {
  if (view_ != nullptr) view_->Close();
  // A front end whose close comes later still saves before the program ends.
  Form_Unload();
}

// A new forecast changes a line's tip, not its figures: the lines are laid out again for it.
void MainWindow::Timer1_Timer() {
  S_SetDisk(0);
  if (panel_ && warnings_ != nullptr && warnings_->Tick(panel_->Drives())) panel_->S_SetItem();
  UpdateTray();
}

// No allocation when nothing changed: the next state is filled into a kept buffer.
void MainWindow::UpdateTray() {
  if (!panel_ || warnings_ == nullptr || view_ == nullptr) return;
  FillTrayState(trayNext_, panel_->Drives(), *warnings_);
  if (trayNext_ == trayShown_) return;
  std::swap(trayNext_, trayShown_);
  view_->ShowTrayState(trayShown_);
}

// The drives of the last refresh are laid out again: a mount point shortened for
// the old width is shortened for the new one, or shown whole again.
void MainWindow::ScreensChanged() {
  if (view_ == nullptr || unloaded_) return;
  S_SetItem();
  KeepOnAvailableArea();
}

void MainWindow::DrivesChanged() { drives_.DrivesMayHaveChanged(); }

void MainWindow::S_SetDisk(std::int16_t intForce) {
  if (panel_) panel_->S_SetDisk(intForce);
}

void MainWindow::S_SetItem() {
  if (panel_) panel_->S_SetItem();
}

const std::vector<drives::Drive>& MainWindow::Drives() const {
  static const std::vector<drives::Drive> kNone;
  return panel_ ? panel_->Drives() : kNone;
}

// The check mark, not the record, is the live state the switch goes by.
void MainWindow::S_frmFront(bool marked) {
  if (view_ == nullptr) return;
  view_->Show();
  const bool on = !marked;
  program_.MarkFront(on);
  ApplyFront(on);
  // A switch the file could not take has been shown by the store; it holds all the same.
  settings_.SwitchFront(on);
}

// Another force than the timer's makes the refresh lay out at once.
void MainWindow::SwitchNames(bool on) {
  settings_.SwitchNames(on);
  S_SetDisk(1);
}

void MainWindow::QuietDrive(const rt::Text& drive) {
  settings_.QuietDrive(drive);
  S_SetDisk(1);
  UpdateTray();
}

void MainWindow::SnoozeDrive(const rt::Text& drive) {
  if (warnings_ != nullptr) warnings_->Snooze(drive);
}

void MainWindow::EmptyTrashOf(const rt::Text& drive) {
  if (warnings_ == nullptr || view_ == nullptr) return;
  if (view_->Confirm(EmptyTrashQuestion(drive, warnings_->TrashBytesOf(drive)))) warnings_->EmptyTrash(drive);
}

void MainWindow::ApplyFront(bool on) {
  if (on) {
    view_->SetZOrder(ZOrder::Topmost);
  } else {
    // Bottom takes the window out of the topmost group; top brings it back
    // above the ordinary windows, so switching off does not bury the widget.
    view_->SetZOrder(ZOrder::Bottom);
    view_->SetZOrder(ZOrder::Top);
  }
}

void MainWindow::BringUp() {
  if (view_ != nullptr) view_->BringUp();
}

void MainWindow::TrayMessage(std::int32_t code) {
  switch (window::tray::ActionFor(code)) {
    case window::tray::Action::ShowWindow:
      BringUp();
      break;
    case window::tray::Action::OpenMenu:
      OpenMenuFor(0, MenuPlace::AtPointer);
      break;
    case window::tray::Action::None:
      break;
  }
}

LineLook MainWindow::Look() const { return view_ != nullptr ? view_->FirstLineLook() : LineLook{}; }

void MainWindow::ApplyLook(const LineLook& look) {
  if (view_ == nullptr) return;
  view_->ApplyLook(look);
  view_->SetFrameBackColor(look.back);
}

void MainWindow::OpenMenuFor(int line, MenuPlace place) {
  menuLine_ = line;
  program_.OpenMenu(place);
}

const drives::Drive* MainWindow::MenuDrive() const {
  int line = 0;
  const drives::Drive* first = nullptr;
  for (const drives::Drive& drive : Drives()) {
    if (!drive.readable) continue;
    if (first == nullptr) first = &drive;
    if (line++ == menuLine_) return &drive;
  }
  return first;
}

void MainWindow::ExamineDrive(const rt::Text& drive) { program_.OpenUsage(drive); }

void MainWindow::NoticeClicked(const rt::Text& drive) {
  if (warnings_ != nullptr && warnings_->NoticeTellsForecast(drive)) {
    program_.OpenGraph(drive);
  } else {
    ExamineDrive(drive);
  }
}

void MainWindow::frm_MouseDown(int button, int shift, float x, float y) {
  S_SetMousePos(button, shift, x, y);
  if (button == 2) OpenMenuFor(0, MenuPlace::AtPointer);
}

void MainWindow::frm_MouseMove(int button, int shift, float x, float y) { S_MoveForm(button, shift, x, y); }

void MainWindow::lbl_MouseDown(int index, int button, int shift, float x, float y) {
  S_SetMousePos(button, shift, x, y);
  if (button == 2) OpenMenuFor(index, MenuPlace::AtPointer);
}

void MainWindow::lbl_MouseMove(int, int button, int shift, float x, float y) { S_MoveForm(button, shift, x, y); }

void MainWindow::lbl_DblClick(int) { program_.OpenOptions(); }

// The lines stand 1.2 line heights apart: at a high dpi the gap between two is
// several pixels, which a double-click aimed at a line easily hits.
void MainWindow::frm_DblClick(float, float y) {
  if (!panel_) return;
  if (const auto line = panel_->LineAt(y)) lbl_DblClick(static_cast<int>(*line));
}

void MainWindow::S_SetMousePos(int, int, float x, float y) {
  sngDownX = x;
  sngDownY = y;
}

// The window is kept inside the available area of the screen under the pointer,
// so it can be dragged from one monitor onto another but not under a panel.
void MainWindow::S_MoveForm(int button, int, float x, float y) {
  if (view_ == nullptr || button != window::drag::kLeftButton) return;
  if (!view_->KnowsPosition()) {
    view_->StartSystemMove();
    return;
  }
  const std::optional<window::drag::Rect> area = view_->AreaUnderPointer();
  if (!area) return;
  const window::drag::Position to =
      window::drag::MoveForm(view_->Bounds(), *area, {sngDownX, sngDownY}, {x, y}, button);
  view_->Move(to.left, to.top);
}

void MainWindow::frm_KeyDown(int keyCode, int shift) {
  if (view_ == nullptr) return;
  if (keyCode == kKeyApps || (keyCode == kKeyF10 && shift == 1)) OpenMenuFor(0, MenuPlace::AtPanel);
}

}  // namespace panel
