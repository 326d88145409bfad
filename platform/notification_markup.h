#pragma once
// The freedesktop notification service may read a notification's body as
// markup (a small XML subset): a text meant as it stands, such as a mount
// point holding "<b>" or "&amp;", is sent with "&", "<" and ">" escaped, so it
// shows as written and cannot style the notification or add a link.

#include <string_view>

#include "runtime/text.h"

namespace platform {

rt::Text EscapedForMarkup(std::u16string_view text);

}  // namespace platform
