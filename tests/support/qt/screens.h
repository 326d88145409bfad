#pragma once
// Widget tests on a desktop of several screens or another dpi: Qt's offscreen
// platform reads its screens from a file when it starts, so such a test runs
// again in a child process of the test program that is given that file.

namespace test {

// Whether the running test's body goes on here: true in a process whose screens
// are those of `screensFile` (a path below tests/); false in any other, after
// the test has been run in a child with those screens and its result checked.
// Use as: if (!test::OnScreens("panel/qt/screens/x.json")) return;
bool OnScreens(const char* screensFile);

}  // namespace test
