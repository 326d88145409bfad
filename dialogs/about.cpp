#include "dialogs/about.h"

#include "dialogs/about_texts.h"
#include "platform/messagebox.h"

namespace dialogs {

void About::Form_Load(AboutView& view) {
  view_ = &view;
  view.SetTitle(AboutTitle());
  view.SetAddress(HomePageAddress());
  view.SetCopyright(CopyrightLine());
}

void About::ShowAbout() {
  if (view_ != nullptr) view_->ShowBox();
}

void About::btnEnd_Click() {
  if (view_ == nullptr) return;
  closing_();
  view_->HideBox();
}

// When nothing on the desktop can open the address, the box says so and shows
// the address for the user to copy.
void About::lblAdo_Click() {
  if (view_ == nullptr) return;
  const rt::Text address = view_->Address();
  if (!view_->OpenAddress(address)) platform::ShowMessage(LinkNotOpenedMessage(address), platform::MessageIcon::None);
}

}  // namespace dialogs
