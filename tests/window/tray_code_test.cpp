#include <gtest/gtest.h>

#include "window/tray_code.h"

namespace {

struct TrayCase {
  std::int32_t message;
  tray::Action action;
};

// The shell's mouse messages as the icon reports them (WM_MOUSEMOVE 512 to
// WM_MBUTTONDOWN 519): a left press shows the window, a right press opens the
// menu, every other message does nothing.
TEST(TrayCode, EveryMouseMessageHasItsAction) {
  const TrayCase cases[] = {
      {512, tray::Action::None},     {513, tray::Action::ShowWindow}, {514, tray::Action::None},
      {515, tray::Action::None},     {516, tray::Action::OpenMenu},   {517, tray::Action::None},
      {518, tray::Action::None},     {519, tray::Action::None},       {520, tray::Action::None},
      {0, tray::Action::None},
  };
  for (const TrayCase& c : cases) {
    EXPECT_EQ(tray::ActionFor(c.message), c.action) << c.message;
  }
}

}  // namespace
