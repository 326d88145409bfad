#include "app/mToken.h"

#include <cstdint>
#include <vector>

#include "platform/security.h"
#include "sid/mSid.h"

namespace app {

bool F_GetTokenUser(rt::Text& domain, rt::Text& account) {
  const std::vector<std::uint8_t> user = platform::ProcessUserSid();
  if (user.empty()) return false;
  // The account type is of no use here.
  std::int32_t use = 0;
  return sid::F_LookupSidName(u"", user, account, domain, use) != 0;
}

}  // namespace app
