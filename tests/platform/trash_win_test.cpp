// The Recycle Bin's figure over Wine's real shell. Wine keeps the bin in the
// account's own trash, so nothing is moved there or emptied here: the query
// alone, on a drive that exists and on one that does not.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/trash.h"
#include "runtime/error.h"

namespace {

TEST(TrashedBytesWin, ADrivesBinIsQueriedAndAMissingDriveIsAnError) {
  EXPECT_NO_THROW(platform::TrashedBytes(std::filesystem::temp_directory_path().string()));
  EXPECT_THROW(platform::TrashedBytes("Q:\\no-such-drive\\x"), rt::Error);
}

}  // namespace
