#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <array>

#include "panel/qt/drive_line.h"
#include "panel/qt/label_slots.h"
#include "window/qt/look.h"

namespace {

// A line slot's level draws its caption in the warning or alarm colour (the
// picture of a plain label in that colour), and back in the look's colour when
// normal again; the look itself, which the options dialog reads, is left alone.
// Its tip is the line's tooltip.
TEST(LabelSlots, LevelsColourTheLineAndTipsAreTooltips) {
  QWidget window;
  QFrame frame(&window);
  std::array<panel::qt::DriveLine*, 1> lines{new panel::qt::DriveLine(&frame)};
  panel::qt::LabelSlots lineSlots(window, frame, lines);
  panel::qt::DriveLine& line = *lines[0];
  window::qt::SetForeColor(line, 0xFFFFFF);
  window::qt::SetBackColor(line, 0xFF8080);
  lineSlots.SetCaption(0, u"/mnt/bドライブ容量：28MB/700MB");
  const auto drawnIn = [&](std::uint32_t fore) {
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setFont(line.font());
    label.setText(line.Caption());
    window::qt::SetForeColor(label, fore);
    window::qt::SetBackColor(label, 0xFF8080);
    label.resize(line.size());
    return label.grab().toImage();
  };
  const std::pair<warnings::SpaceLevel, std::uint32_t> cases[] = {
      {warnings::SpaceLevel::Low, 0x001E3C},
      {warnings::SpaceLevel::Critical, 0x000050},
      {warnings::SpaceLevel::Normal, 0xFFFFFF},
  };
  for (const auto& [level, fore] : cases) {
    lineSlots.SetLevel(0, level);
    EXPECT_EQ(line.grab().toImage(), drawnIn(fore)) << static_cast<int>(level);
    EXPECT_EQ(window::qt::ForeColor(line), 0xFFFFFFu);
  }
  lineSlots.SetTip(0, u"約3日で満杯");
  EXPECT_EQ(line.toolTip(), QString::fromUtf8("約3日で満杯"));
  lineSlots.SetTip(0, u"");
  EXPECT_TRUE(line.toolTip().isEmpty());
}

}  // namespace
