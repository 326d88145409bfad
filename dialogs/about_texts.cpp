/*
 * Turns the SW_ build macros and plain numbers into the About box's texts, reading the macros as
 * UTF-8; AboutTitle(1, 4) gives "Spacewarden ver1.4".
 */
#include "dialogs/about_texts.h"

#include <string>

namespace dialogs {

rt::Text AboutTitle(int major, int minor) {
  return rt::FromUtf8("Spacewarden ver" + std::to_string(major) + "." + std::to_string(minor));
}

rt::Text AboutTitle() { return AboutTitle(SW_VERSION_MAJOR, SW_VERSION_MINOR); }

rt::Text CopyrightLine() { return rt::FromUtf8(SW_COPYRIGHT); }

rt::Text HomePageAddress() { return rt::FromUtf8(SW_HOMEPAGE); }

rt::Text LinkNotOpenedMessage(const rt::Text& address) { return u"ホームページを開けませんでした。\n" + address; }

}  // namespace dialogs
