#include <gtest/gtest.h>

#include "window/tray_code.h"

namespace {

struct TrayCase {
  std::int32_t message;
  tray::Action action;
};

// A left press shows the window, a right press opens the menu, every other mouse message does nothing.
TEST(TrayCode, EveryMouseMessageHasItsAction) {
  const TrayCase cases[] = {
      {tray::kMouseMove, tray::Action::None},        {tray::kLeftButtonDown, tray::Action::ShowWindow},
      {tray::kLeftButtonUp, tray::Action::None},     {tray::kLeftDoubleClick, tray::Action::None},
      {tray::kRightButtonDown, tray::Action::OpenMenu}, {tray::kRightButtonUp, tray::Action::None},
      {tray::kRightDoubleClick, tray::Action::None}, {tray::kMiddleButtonDown, tray::Action::None},
      {0, tray::Action::None},
  };
  for (const TrayCase& c : cases) {
    EXPECT_EQ(tray::ActionFor(c.message), c.action) << c.message;
  }
}

}  // namespace
