#pragma once
// Wine's Windows functions depart from Windows' own in a few known places. The
// Win32 side is tested against Wine, but written to Windows' behaviour: a test
// or table row that Wine cannot pass says why and is skipped under Wine only.

#include <string_view>

namespace test {

// True when the program runs under Wine (its ntdll exports wine_get_version);
// always false outside Windows builds.
bool RunningUnderWine();

// True (and the reason noted in the test's output) when a case that Wine
// departs from Windows in must be skipped: under Wine, for a non-empty reason.
bool SkipUnderWine(std::string_view reason);

// The known differences, one reason each, for the cases that meet them.
namespace wine {
inline constexpr const char* kLookupAccountSidSizes =
    "LookupAccountSidA succeeds with buffers too small and counts the NUL in the sizes it reports";
inline constexpr const char* kAccountInAnyDomain =
    "LookupAccountNameA finds the running user with any domain before the backslash";
}  // namespace wine

}  // namespace test

// Skips the rest of the test under Wine, naming how Wine differs.
#define SW_SKIP_UNDER_WINE(reason) \
  if (::test::RunningUnderWine()) GTEST_SKIP() << "Wine differs from Windows: " << (reason)
