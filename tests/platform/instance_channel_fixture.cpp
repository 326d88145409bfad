/*
 * Lets one process play both starts: the test's thread holds the first claim while a second thread
 * makes the later one. Knocks are counted as they are heard.
 */
#include "tests/platform/instance_channel_fixture.h"

#include <chrono>
#include <thread>

namespace fs = std::filesystem;

InstanceChannelTest::InstanceChannelTest() {
#ifndef _WIN32
  fs::permissions(runtime.Path(), fs::perms::owner_all);
#endif
}

rt::Text InstanceChannelTest::Settings(const std::string& account) const {
  return settings.Write(account + "/Volumewarden.ini", "[Spacewarden]\r\n").u16string();
}

platform::InstanceClaim InstanceChannelTest::ClaimCountingKnocks(const rt::Text& file) {
  return platform::ClaimInstanceChannel(file, [this] { ++knocks; });
}

platform::InstanceClaim::Outcome InstanceChannelTest::ClaimFromALaterStart(const rt::Text& file,
                                                                           platform::InstanceListener& first) {
  std::atomic<bool> decided = false;
  platform::InstanceClaim::Outcome outcome{};
  std::thread later([&] {
    outcome = platform::ClaimInstanceChannel(file, [] {}).outcome;
    decided = true;
  });
  // On POSIX the knock is answered from this loop; joining first would leave the later start
  // without an answer. `outcome` is read only after the join.
  while (!decided) {
    first.AnswerKnocks();
    std::this_thread::yield();
  }
  later.join();
  return outcome;
}

void InstanceChannelTest::WaitForKnocks(int count) const {
  // Only a bound against hanging: the knock is normally heard at once.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (knocks < count && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  // The wait also ends above `count`, so equality catches a surplus knock as well as a timeout.
  EXPECT_EQ(knocks, count);
}
