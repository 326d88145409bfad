#include <gtest/gtest.h>

#include "platform/notification_markup.h"
#include "runtime/text.h"

namespace {

// Mount points as a hostile or unlucky desktop names them, in a notification's
// text: each reads back as written once the service has read the markup.
TEST(EscapedForMarkup, MountPointsShowAsWritten) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"/home の空き容量", u"/home の空き容量"},
      {u"/media/<b>B</b>", u"/media/&lt;b&gt;B&lt;/b&gt;"},
      {u"/media/a &amp; b", u"/media/a &amp;amp; b"},
      {u"/media/<a href=\"file:///etc\">x</a>", u"/media/&lt;a href=\"file:///etc\"&gt;x&lt;/a&gt;"},
      {u"/mnt/&", u"/mnt/&amp;"},
      {u"/mnt/<<>>", u"/mnt/&lt;&lt;&gt;&gt;"},
      {u"", u""},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(platform::EscapedForMarkup(text), escaped) << rt::Utf8(rt::Text(text));
  }
}

}  // namespace
