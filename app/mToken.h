#pragma once
// The name of the account that runs the process, read from the process's access
// token; start-up names the settings folder after it.

#include "runtime/text.h"

namespace app {

// Looks the token's user up and fills `domain` and `account` with its domain and
// account names. False when the token cannot be read or the lookup fails; the
// outputs then hold what the lookup left in them (empty, or blanks when only the
// second lookup call failed).
bool F_GetTokenUser(rt::Text& domain, rt::Text& account);

}  // namespace app
