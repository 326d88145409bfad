#pragma once

namespace app::qt {
// The widget's process: the Qt application, start-up and its event loop.

// Runs the program and returns the process's exit status.
int RunSpacewarden(int argc, char** argv);

}  // namespace app::qt
