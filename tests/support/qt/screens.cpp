/*
 * Compares QT_QPA_PLATFORM with the platform string for the screens file and, when they differ,
 * runs this same program with that string set, filtered to the current test.
 */
#include "tests/support/qt/screens.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace test {

bool OnScreens(const char* screensFile) {
  const QString platform = QStringLiteral("offscreen:configfile=%1/%2")
                               .arg(QStringLiteral(SW_TEST_SOURCE_DIR), QString::fromUtf8(screensFile));
  // The child is given exactly this string, so it stops here instead of starting another child.
  if (qEnvironmentVariable("QT_QPA_PLATFORM") == platform) return true;

  const testing::TestInfo& running = *testing::UnitTest::GetInstance()->current_test_info();
  const QString name =
      QStringLiteral("%1.%2").arg(QString::fromUtf8(running.test_suite_name()), QString::fromUtf8(running.name()));
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
  const bool ended = child.waitForFinished(120000);
  const QString output = QString::fromLocal8Bit(child.readAll());
  // Exit code 0 is not enough: a filter that matches no test, or a test that skips itself, also
  // exits with 0 but reports 0 tests passed.
  EXPECT_TRUE(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
              output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
      << "on the screens of " << screensFile << ":\n"
      << output.toStdString();
  return false;
}

}  // namespace test
