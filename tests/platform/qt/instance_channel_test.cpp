// The channel between starts: nobody listening, or only a socket left behind, is
// no running widget; a listener takes such a socket over, hears every knock on
// the window thread and answers it; its socket is for this account alone and
// goes with it; a listener too busy to answer still counts as running.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/qt/instance_channel.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class InstanceChannel : public ::testing::Test {
 protected:
  // Knocks from a thread of its own, as another process would, while this
  // thread answers; true when the knock was taken.
  bool KnockFromAnotherStart() const {
    std::atomic<bool> done = false;
    bool taken = false;
    std::thread later([&] {
      taken = platform::KnockAtRunningInstance(name, 3000ms);
      done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    later.join();
    return taken;
  }

  test::TempDir runtime;
  const fs::path socket = runtime.Path() / "spacewarden-0123456789abcdef";
  const QString name = QString::fromStdString(socket.string());
  int knocks = 0;
};

TEST_F(InstanceChannel, ASocketLeftBehindIsTakenOverAndEveryKnockIsHeardAndAnswered) {
  EXPECT_FALSE(platform::KnockAtRunningInstance(name, 3000ms));
  {
    // A widget that is killed cannot remove its socket: move it aside while the
    // listener goes and put it back, so that nobody listens on it any more.
    const platform::InstanceListener killed(name, [] {});
    ASSERT_TRUE(fs::is_socket(socket));
    fs::rename(socket, runtime.Path() / "aside");
  }
  fs::rename(runtime.Path() / "aside", socket);
  EXPECT_FALSE(platform::KnockAtRunningInstance(name, 3000ms));

  {
    const platform::InstanceListener listener(name, [this] { ++knocks; });
    ASSERT_TRUE(listener.Listening());
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(socket).permissions() & others, fs::perms::none);
    EXPECT_TRUE(KnockFromAnotherStart());
    EXPECT_TRUE(KnockFromAnotherStart());
    EXPECT_EQ(knocks, 2);
  }
  EXPECT_FALSE(fs::exists(socket));
  EXPECT_FALSE(platform::KnockAtRunningInstance(name, 3000ms));
}

TEST_F(InstanceChannel, AListenerTooBusyToAnswerStillCountsAsRunning) {
  const platform::InstanceListener listener(name, [this] { ++knocks; });
  // This thread does not turn its event loop while it knocks, so the answer
  // cannot come within the patience.
  EXPECT_TRUE(platform::KnockAtRunningInstance(name, 50ms));
  EXPECT_TRUE(QTest::qWaitFor([&] { return knocks == 1; }, 5000));
}

TEST_F(InstanceChannel, ANameTooLongForASocketIsNotTaken) {
  const QString tooLong = QString::fromStdString((runtime.Path() / std::string(200, 'x')).string());
  const platform::InstanceListener listener(tooLong, [] {});
  EXPECT_FALSE(listener.Listening());
  EXPECT_FALSE(platform::KnockAtRunningInstance(tooLong, 3000ms));
}

}  // namespace
