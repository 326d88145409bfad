#pragma once
// A fixture for the channel between starts: settings files of its own and, on
// POSIX, a runtime folder and a temporary folder of its own, so that nothing of
// the machine's is claimed.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "platform/instance_channel.h"
#include "runtime/text.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

class InstanceChannelTest : public ::testing::Test {
 public:
  InstanceChannelTest();

  // A settings file of the account folder `account`.
  rt::Text Settings(const std::string& account) const;

  // Claims for `file`, counting the knocks the claim hears in `knocks`.
  platform::InstanceClaim ClaimCountingKnocks(const rt::Text& file);

  // Claims for `file` on a thread of its own, as a later start would, while this
  // thread answers `first`'s knocks as the window thread does.
  static platform::InstanceClaim::Outcome ClaimFromALaterStart(const rt::Text& file, platform::InstanceListener& first);

  // Waits until `knocks` has reached `count` (on Windows they are heard on the
  // listener's own thread); fails after a long while.
  void WaitForKnocks(int count) const;

  test::TempDir settings;
  std::atomic<int> knocks = 0;
#ifndef _WIN32
  test::TempDir runtime;
  test::TempDir temporary;
  test::ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.Path().c_str()};
  test::ScopedVariable temporaryVariable{"TMPDIR", temporary.Path().c_str()};
#endif
};
