// One widget per settings file: a later start for the same file hands over to the
// first one, which is asked to come up; another file is another widget; a socket
// left by a widget that was killed is taken over.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <filesystem>
#include <thread>

#include "app/qt/single_instance.h"
#include "tests/support/temp_dir.h"

namespace {

class SingleStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
    runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path().string()));
  }
  void TearDown() override { qputenv("XDG_RUNTIME_DIR", runtimeBefore); }

  QString Settings(const char* account) const {
    return QString::fromStdString(
        settings.Write(std::string(account) + "/Volumewarden.ini", "[Spacewarden]\r\n").string());
  }

  // Starts again for `settingsPath` on a thread of its own, as another process
  // would, while this one answers; true when that start handed over.
  static bool LaterStartHandsOver(const QString& settingsPath) {
    std::atomic<bool> decided = false;
    bool handedOver = false;
    std::thread later([&] {
      handedOver = app::qt::SingleInstance(settingsPath).HandedOver();
      decided = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return decided.load(); }, 10000));
    later.join();
    return handedOver;
  }

  // Counts in bringUps how often the running widget is asked to come up.
  void CountBringUps(app::qt::SingleInstance& running) {
    QObject::connect(&running, &app::qt::SingleInstance::bringUpRequested, [this] { ++bringUps; });
  }

  test::TempDir runtime;
  test::TempDir settings;
  QByteArray runtimeBefore;
  int bringUps = 0;
};

TEST_F(SingleStart, LaterStartForTheSameFileHandsOverAndTheFirstComesUp) {
  const QString file = Settings("alice");
  app::qt::SingleInstance first(file);
  ASSERT_FALSE(first.HandedOver());
  CountBringUps(first);

  EXPECT_TRUE(LaterStartHandsOver(file));
  EXPECT_EQ(bringUps, 1);
  // The same file reached through a link to its folder is the same widget.
  std::filesystem::create_directory_symlink(settings.Path(), runtime.Path() / "link");
  EXPECT_TRUE(LaterStartHandsOver(QString::fromStdString((runtime.Path() / "link/alice/Volumewarden.ini").string())));
  EXPECT_EQ(bringUps, 2);
  // Another settings file is another widget.
  app::qt::SingleInstance other(Settings("bob"));
  EXPECT_FALSE(other.HandedOver());
  EXPECT_EQ(bringUps, 2);
}

TEST_F(SingleStart, SocketLeftByAKilledWidgetIsTakenOver) {
  const QString file = Settings("alice");
  const std::filesystem::path aside = runtime.Path() / "aside";
  std::filesystem::path socket;
  {
    // A widget that is killed cannot remove its socket: move it aside while the
    // widget ends and put it back, so that nobody listens on it any more.
    const app::qt::SingleInstance killed(file);
    for (const auto& entry : std::filesystem::directory_iterator(runtime.Path()))
      if (entry.is_socket()) socket = entry.path();
    ASSERT_FALSE(socket.empty());
    std::filesystem::rename(socket, aside);
  }
  std::filesystem::rename(aside, socket);

  app::qt::SingleInstance next(file);
  EXPECT_FALSE(next.HandedOver());
  CountBringUps(next);
  EXPECT_TRUE(LaterStartHandsOver(file));
  EXPECT_EQ(bringUps, 1);
}

}  // namespace
