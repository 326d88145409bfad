#pragma once
// The one window of a kind that shows a drive (the usage view, the week
// graph): opened again for the same drive it comes up, opened for another it
// closes and a new one takes its place. The window closed last is kept one
// more turn, as it may still be on its way out when the next one opens (the
// open runs in a new event, so the one before it is done with by then).

#include <memory>

#include "runtime/text.h"

namespace app {

// `Window` has `core` (with Drive()), `view` (with Show() and Close()) and `unloaded`.
template <typename Window>
class DriveWindowSlot final {
 public:
  // The open window, or null when none is open.
  Window* Open() const { return current_ != nullptr && !current_->unloaded ? current_.get() : nullptr; }

  // Brings up the open window when it shows `drive` (true); closes it when it
  // shows another (false).
  bool BringUp(const rt::Text& drive) {
    Window* open = Open();
    if (open == nullptr) return false;
    if (open->core.Drive() == drive) {
      open->view->Show();
      return true;
    }
    open->view->Close();
    return false;
  }

  // Puts `next` in the slot.
  Window& Take(std::unique_ptr<Window> next) {
    retired_ = std::move(current_);
    current_ = std::move(next);
    return *current_;
  }

  // The window in the slot as its front end tells that it closed, or null.
  Window* Closing() const { return current_.get(); }

  void Close() {
    if (Window* open = Open()) open->view->Close();
  }

 private:
  std::unique_ptr<Window> current_;
  std::unique_ptr<Window> retired_;
};

}  // namespace app
