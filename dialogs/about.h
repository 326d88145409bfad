#pragma once
// The About box's sequences (the window frmVer shown): its load step, the link
// and the OK button, for every front end over AboutView.

#include <functional>
#include <utility>

#include "runtime/text.h"

namespace dialogs {

// What a front end's About box does for the sequences.
class AboutView {
 public:
  virtual ~AboutView() = default;
  // lblTitle, lblCopy, lblAdo: each label takes the text and sizes itself to it.
  virtual void SetTitle(const rt::Text& text) = 0;
  virtual void SetCopyright(const rt::Text& text) = 0;
  virtual void SetAddress(const rt::Text& text) = 0;
  // The current text of lblAdo.
  virtual rt::Text Address() const = 0;
  // Hands `address` to the desktop's default handler ("Open", maximised);
  // false when nothing could open it.
  virtual bool OpenAddress(const rt::Text& address) = 0;
  // Shows the box non-modally, above the main window, or brings it up.
  virtual void ShowBox() = 0;
  // Hides the box; the window and its menu stay loaded.
  virtual void HideBox() = 0;
};

class About final {
 public:
  // `closing` runs each time OK is about to hide the box: the program gives the
  // keyboard's focus back to the main window first, so the window manager never
  // meets a box gone with no window focused, which it fills with one of its own.
  explicit About(std::function<void()> closing) : closing_(std::move(closing)) {}

  // The load step: title, address and copyright line. The box stays bound to
  // `view` from now on.
  void Form_Load(AboutView& view);
  // menVer's command.
  void ShowAbout();
  // btnEnd: tells of the close, then hides the box.
  void btnEnd_Click();
  // lblAdo: opens the address; when nothing can, a message says so and shows
  // the address for the user to copy.
  void lblAdo_Click();

 private:
  std::function<void()> closing_;
  AboutView* view_ = nullptr;
};

}  // namespace dialogs
