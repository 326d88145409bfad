/*
 * Escapes in one pass over the input, so an ampersand it has just written is not escaped again:
 * "<b>" becomes "&lt;b&gt;".
 */
#include "platform/notification_markup.h"

namespace platform {

rt::Text EscapedForMarkup(std::u16string_view text) {
  rt::Text escaped;
  escaped.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u'&':
        escaped += u"&amp;";
        break;
      case u'<':
        escaped += u"&lt;";
        break;
      case u'>':
        escaped += u"&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace platform
