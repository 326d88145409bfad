#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <array>

#include "panel/level_paint.h"
#include "panel/qt/drive_line.h"
#include "panel/qt/label_slots.h"
#include "window/qt/look.h"

namespace {

// A line slot's level draws its caption on the level's band in the level's text
// colour for the line's own colours (the picture of a plain label in those
// colours), and back in the look's colours when normal again; the look itself,
// which the options dialog reads, is left alone. Screen readers hear the level
// as the line's description. Its tip is the line's tooltip.
TEST(LabelSlots, LevelsColourTheLineAndTipsAreTooltips) {
  QWidget window;
  QFrame frame(&window);
  std::array<panel::qt::DriveLine*, 1> lines{new panel::qt::DriveLine(&frame)};
  panel::qt::LabelSlots lineSlots(window, frame, lines);
  panel::qt::DriveLine& line = *lines[0];
  window::qt::SetForeColor(line, 0xFFFFFF);
  window::qt::SetBackColor(line, 0xFF8080);
  lineSlots.SetCaption(0, u"/mnt/bドライブ容量：28MB/700MB");
  const auto drawnIn = [&](std::uint32_t fore, std::uint32_t back) {
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setFont(line.font());
    label.setText(line.Caption());
    window::qt::SetForeColor(label, fore);
    window::qt::SetBackColor(label, back);
    label.resize(line.size());
    return label.grab().toImage();
  };
  const panel::LevelPaints paints = panel::LevelPaintsFor(0xFFFFFF, 0xFF8080);
  const struct {
    warnings::SpaceLevel level;
    panel::LevelPaint paint;
    const char* description;
  } cases[] = {
      {warnings::SpaceLevel::Low, paints.low, "少ない"},
      {warnings::SpaceLevel::Critical, paints.critical, "残りわずか"},
      {warnings::SpaceLevel::Normal, {0xFF8080, 0xFFFFFF}, ""},
  };
  for (const auto& [level, paint, description] : cases) {
    lineSlots.SetLevel(0, level);
    EXPECT_EQ(line.grab().toImage(), drawnIn(paint.text, paint.band)) << static_cast<int>(level);
    EXPECT_EQ(window::qt::ForeColor(line), 0xFFFFFFu);
    EXPECT_EQ(line.accessibleDescription(), QString::fromUtf8(description));
  }
  // Other colours of the line's own give other bands.
  window::qt::SetBackColor(line, 0x000000);
  lineSlots.SetLevel(0, warnings::SpaceLevel::Critical);
  const panel::LevelPaint onBlack = panel::LevelPaintsFor(0xFFFFFF, 0x000000).critical;
  EXPECT_EQ(line.grab().toImage(), drawnIn(onBlack.text, onBlack.band));
  lineSlots.SetTip(0, u"約3日で満杯");
  EXPECT_EQ(line.toolTip(), QString::fromUtf8("約3日で満杯"));
  lineSlots.SetTip(0, u"");
  EXPECT_TRUE(line.toolTip().isEmpty());
}

}  // namespace
