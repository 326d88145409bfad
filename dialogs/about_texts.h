#pragma once
// The texts of the About box: the program's name with its version, and the
// copyright line and home-page address fixed when the program is built.

#include "runtime/text.h"

namespace dialogs {

// "Spacewarden ver" + major + "." + minor, each as plain decimal text.
rt::Text AboutTitle(int major, int minor);
// The title of this build's version.
rt::Text AboutTitle();

rt::Text CopyrightLine();
// The home page in full, scheme included, as it is handed to the desktop.
rt::Text HomePageAddress();

// What the About box says when the desktop could not open `address`: that it
// failed, and the address on a line of its own, for the user to copy.
rt::Text LinkNotOpenedMessage(const rt::Text& address);

}  // namespace dialogs
