#include <gtest/gtest.h>

#include "window/tray_code.h"

namespace {

struct TrayCase {
  std::int32_t message;
  window::tray::Action action;
};

// The shell's mouse messages as the icon reports them (WM_MOUSEMOVE 512 to
// WM_MBUTTONDOWN 519): a left press shows the window, a right press opens the
// menu, every other message does nothing.
TEST(TrayCode, EveryMouseMessageHasItsAction) {
  const TrayCase cases[] = {
      {512, window::tray::Action::None}, {513, window::tray::Action::ShowWindow}, {514, window::tray::Action::None},
      {515, window::tray::Action::None}, {516, window::tray::Action::OpenMenu},   {517, window::tray::Action::None},
      {518, window::tray::Action::None}, {519, window::tray::Action::None},       {520, window::tray::Action::None},
      {0, window::tray::Action::None},
  };
  for (const TrayCase& c : cases) {
    EXPECT_EQ(window::tray::ActionFor(c.message), c.action) << c.message;
  }
}

}  // namespace
