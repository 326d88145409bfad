#pragma once
// A front end's frmMain as the core's tests see it: it records every call the
// sequences make, in order, and keeps the window's place and the lines' look.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panel/main_window.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "tests/support/recording_slots.h"

namespace test {

class FakeMainWindow final : public panel::MainWindowView {
 public:
  panel::SlotView& Slots() override { return slots; }
  window::drag::Rect Bounds() const override { return bounds; }
  bool KnowsPosition() const override { return knowsPosition; }
  bool StandsWherePut() const override { return standsWherePut; }
  void StartSystemMove() override { calls.push_back("StartSystemMove"); }
  void Move(float left, float top) override {
    // Like a toolkit that holds no window beyond its coordinate range.
    if (left > kFarthest || top > kFarthest) rt::Raise(rt::ErrorKind::Overflow);
    bounds.left = left;
    bounds.top = top;
  }
  void Show() override {
    if (layoutsWhenFirstShown < 0) layoutsWhenFirstShown = slots.layouts;
    visible = true;
    calls.push_back("Show");
  }
  void BringUp() override {
    visible = true;
    calls.push_back("BringUp");
  }
  void Hide() override {
    visible = false;
    calls.push_back("Hide");
  }
  void Close() override {
    calls.push_back("Close");
    if (closing) return;
    closing = true;
    if (onClose) onClose();
  }
  void SetZOrder(panel::ZOrder order) override {
    calls.push_back(order == panel::ZOrder::Topmost ? "Topmost" : order == panel::ZOrder::Bottom ? "Bottom" : "Top");
  }
  void ResetLines() override { calls.push_back("ResetLines"); }
  void ApplyLook(const panel::LineLook& applied) override {
    look = applied;
    calls.push_back("ApplyLook");
  }
  panel::LineLook FirstLineLook() const override { return look.value_or(panel::LineLook{}); }
  void SetFrameBackColor(std::uint32_t bgr) override { frameBack = bgr; }
  std::optional<window::drag::Rect> AreaUnderPointer() const override { return area; }
  void KeepOnNearestScreen() override { calls.push_back("KeepOnNearestScreen"); }
  void AddTrayIcon() override { calls.push_back("AddTrayIcon"); }
  void RemoveTrayIcon() override { calls.push_back("RemoveTrayIcon"); }
  void ShowTrayState(const panel::TrayState& state) override { trayStates.push_back(state); }
  // Its ticks are counted, as a front end would post each to its window thread.
  std::function<void()> StartTimer() override {
    calls.push_back("StartTimer");
    return [this] { ++timerTicks; };
  }
  void ShowNotice(const panel::Notice& notice) override { notices.push_back({notice.drive, notice.text}); }
  void UpdateShownNotice(const panel::Notice& notice) override { updates.push_back({notice.drive, notice.text}); }
  // Answers each question with `confirms`, and keeps it.
  bool Confirm(const rt::Text& question) override {
    questions.push_back(question);
    return confirms;
  }

  // The calls named in `names`, in the order they came.
  std::vector<std::string> CallsOf(const std::vector<std::string>& names) const {
    std::vector<std::string> picked;
    for (const std::string& call : calls) {
      for (const std::string& name : names) {
        if (call == name) picked.push_back(call);
      }
    }
    return picked;
  }

  static constexpr float kFarthest = 1e7f;
  RecordingSlots slots;
  window::drag::Rect bounds{300, 450, 2685, 1920};
  std::optional<window::drag::Rect> area = window::drag::Rect{0, 0, 28800, 16200};
  std::optional<panel::LineLook> look;
  std::optional<std::uint32_t> frameBack;
  bool visible = false;
  // How many layouts the lines had when the window was first shown (-1: never shown).
  int layoutsWhenFirstShown = -1;
  // False: like a window on a Wayland session, placed by the compositor.
  bool knowsPosition = true;
  bool standsWherePut = true;
  bool closing = false;
  int timerTicks = 0;
  // What the front end does on a close: runs the close sequence.
  std::function<void()> onClose;
  std::vector<std::string> calls;
  // The notifications sent: drive and text.
  std::vector<std::pair<rt::Text, rt::Text>> notices;
  // The notices updated where they are still shown: drive and text.
  std::vector<std::pair<rt::Text, rt::Text>> updates;
  bool confirms = false;
  std::vector<rt::Text> questions;
  std::vector<panel::TrayState> trayStates;
};

// The rest of the program as the main window asks it.
class RecordingProgram final : public panel::MainWindowRequests {
 public:
  void OpenMenu(panel::MenuPlace place) override {
    calls.push_back(place == panel::MenuPlace::AtPanel ? "OpenMenu(at panel)" : "OpenMenu(at pointer)");
  }
  void OpenOptions() override { calls.push_back("OpenOptions"); }
  void OpenUsage(const rt::Text& drive) override { calls.push_back("OpenUsage(" + rt::Utf8(drive) + ")"); }
  void OpenGraph(const rt::Text& drive) override { calls.push_back("OpenGraph(" + rt::Utf8(drive) + ")"); }
  void MarkFront(bool on) override { front = on; }
  void S_UnloadAll() override { calls.push_back("S_UnloadAll"); }
  void CloseSaveFailed() override { calls.push_back("CloseSaveFailed"); }

  std::vector<std::string> calls;
  std::optional<bool> front;
};

}  // namespace test
