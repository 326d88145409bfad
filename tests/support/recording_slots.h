#pragma once
// A drive panel's label slots, window and frame as a test sees them.

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "panel/drive_panel.h"
#include "runtime/text.h"

namespace test {

// Label slots, window and frame that record what the panel does to them. A slot is
// as wide as 100 twips per character of its caption and `lineHeight` high.
class RecordingSlots final : public panel::SlotView {
 public:
  struct Slot {
    rt::Text caption = u"Label1";
    std::vector<rt::Text> captions;  // every caption written, in order
    std::optional<float> top;
    float left = 0;
    bool visible = false;
    warnings::SpaceLevel level = warnings::SpaceLevel::Normal;
    rt::Text tip;
  };

  void SetCaption(int slot, const rt::Text& caption) override {
    At(slot).caption = caption;
    At(slot).captions.push_back(caption);
  }
  void Place(int slot, float top, float left) override {
    At(slot).top = top;
    At(slot).left = left;
    placed_.push_back(At(slot).caption);
  }
  void Show(int slot) override { At(slot).visible = true; }
  void SetLevel(int slot, warnings::SpaceLevel level) override { At(slot).level = level; }
  void SetTip(int slot, const rt::Text& tip) override { At(slot).tip = tip; }
  float Width(int slot) const override { return 100.0f * static_cast<float>(slots.at(slot).caption.size()); }
  float Height(int) const override { return lineHeight; }
  void SizeWindow(float width, float height) override {
    windowWidth = width;
    windowHeight = height;
    lines = std::move(placed_);
    placed_.clear();
    ++layouts;
  }
  void SizeFrame(float width, float height) override {
    frameWidth = width;
    frameHeight = height;
  }

  float LineRoom() const override { return lineRoom; }

  Slot& At(int slot) { return slots.at(static_cast<std::size_t>(slot)); }

  std::array<Slot, panel::kSlotCount> slots;
  float lineHeight = 180;
  float lineRoom = std::numeric_limits<float>::infinity();
  // The window's and the frame's sizes before any layout.
  float windowWidth = 2685;
  float windowHeight = 1920;
  float frameWidth = 2040;
  float frameHeight = 2010;
  int layouts = 0;
  std::vector<rt::Text> lines;  // the captions of the lines of the last layout, top down

 private:
  std::vector<rt::Text> placed_;
};

}  // namespace test
