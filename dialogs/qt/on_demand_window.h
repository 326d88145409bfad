#pragma once
// At most one window of a kind, owned here: created when first asked for and
// destroyed when it closes, so the next request creates it afresh. The window
// tells of its close by its signal `closed`.

#include <QObject>

#include <memory>

namespace dialogs::qt {

template <typename Window>
class OnDemandWindow final {
 public:
  OnDemandWindow() = default;
  OnDemandWindow(const OnDemandWindow&) = delete;
  OnDemandWindow& operator=(const OnDemandWindow&) = delete;

  // The loaded window, or null.
  Window* Loaded() const { return window_.get(); }

  // The loaded window; `create` makes one (as a std::unique_ptr) when none is.
  template <typename Create>
  Window& Load(Create create) {
    if (window_ == nullptr) {
      window_ = create();
      Window* loaded = window_.get();
      // The close runs inside the window's own event handler, so the window is
      // deleted once control is back in the event loop.
      QObject::connect(loaded, &Window::closed, loaded, [this, loaded] {
        if (window_.get() == loaded) window_.release()->deleteLater();
      });
    }
    return *window_;
  }

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace dialogs::qt
