#pragma once
// Wine's Windows functions depart from Windows' own in a few known places. The
// Win32 side is tested against Wine, but written to Windows' behaviour: a whole
// test that Wine cannot pass skips with SW_SKIP_UNDER_WINE, a table row carries
// the reason in its test::Sides (tests/support/sides.h); both only under Wine.

namespace test {

// True when the program runs under Wine (its ntdll exports wine_get_version);
// always false outside Windows builds.
bool RunningUnderWine();

// The known differences, one reason each, for the cases that meet them.
namespace wine {
inline constexpr const char* kLookupAccountSidSizes =
    "LookupAccountSidA succeeds with buffers too small and counts the NUL in the sizes it reports";
inline constexpr const char* kAccountInAnyDomain =
    "LookupAccountNameA finds the running user with any domain before the backslash";
inline constexpr const char* kRewritesWholeFile =
    "every profile write rewrites the whole file: blanks, blank lines and LF or CR line ends are lost";
inline constexpr const char* kUtf8MarkDecoded =
    "a UTF-8 byte-order mark is decoded as UTF-8 (Windows takes it for bytes of the first line)";
inline constexpr const char* kReadOnlyWrittenAsRoot = "a read-only file is written when running as root";
inline constexpr const char* kCutValueByteUnwritten =
    "a value cut inside a double-byte character counts one byte more than is written";
inline constexpr const char* kDefinedDriveUnreadable =
    "a drive letter made by DefineDosDeviceW is listed, but its root cannot be read";
inline constexpr const char* kFullListCut = "a section listing that just fits the buffer is cut as if it did not";
inline constexpr const char* kSectionListedPerHeader =
    "a section whose header stands twice, in other letter case, is listed twice";
inline constexpr const char* kRemovalCreatesNoFile = "a removal from a missing profile file creates no file";
inline constexpr const char* kCutNamesOneNul =
    "a section-names list cut to the buffer ends with one NUL instead of two";
inline constexpr const char* kLongProfilePathUnchecked =
    "a profile path longer than MAX_PATH is not refused: the write goes to whatever name an unfilled "
    "buffer holds (Wine 8 and 10), so whether it is reported as failed is chance";
}  // namespace wine

}  // namespace test

// Skips the rest of the test under Wine, naming how Wine differs.
#define SW_SKIP_UNDER_WINE(reason) \
  if (::test::RunningUnderWine()) GTEST_SKIP() << "Wine differs from Windows: " << (reason)
