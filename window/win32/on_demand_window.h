#pragma once
// A window of the program that exists only while it is needed: created on first
// use, gone once the user closed it, created afresh on the next use. A window
// object cannot be deleted inside its own messages, so one whose window has
// been destroyed is deleted on the next use or when the holder goes.

#include <functional>
#include <memory>

namespace win32 {

template <typename Window>
class OnDemandWindow final {
 public:
  // The window, created by `create` when none is loaded.
  Window& Load(const std::function<std::unique_ptr<Window>()>& create) {
    if (window_ && window_->Handle() == nullptr) window_.reset();
    if (!window_) window_ = create();
    return *window_;
  }

  // The loaded window, or null.
  Window* Loaded() const { return window_ && window_->Handle() != nullptr ? window_.get() : nullptr; }

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace win32
