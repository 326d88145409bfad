#pragma once
// How the windows' pictures reach the display. On X11 Qt shares a window's
// picture with the server in shared memory, and before it paints a place it has
// handed over it waits for the server to be done with it: a round trip for every
// changed drive line. The widget's windows are a few hundred pixels, which cost
// less to send through the display connection, with no wait.

namespace platform::qt {

// Held while the application object opens the display: Qt reads its switch
// then. DisplayOpened takes the switch back, so programs started from the widget
// (the About box's browser) do not inherit it; a switch the user set stays.
class PicturesThroughTheDisplayConnection final {
 public:
  PicturesThroughTheDisplayConnection();
  void DisplayOpened() const;

 private:
  const bool own_;
};

}  // namespace platform::qt
