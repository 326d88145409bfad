// The channel between starts, on both platforms: the first claim listens, a
// later claim for the same file hands over and the first hears every knock;
// another file is another channel; the channel goes with its listener.
#include <gtest/gtest.h>

#include "platform/instance_channel.h"
#include "tests/platform/instance_channel_fixture.h"

namespace {

using Outcome = platform::InstanceClaim::Outcome;

TEST_F(InstanceChannelTest, ALaterClaimHandsOverAndTheFirstHearsEveryKnock) {
  const rt::Text file = Settings("alice");
  const rt::Text otherFile = Settings("bob");
  platform::InstanceClaim first = ClaimCountingKnocks(file);
  ASSERT_EQ(first.outcome, Outcome::kFirst) << first.whyUnguarded;

  EXPECT_EQ(ClaimFromALaterStart(file, *first.listener), Outcome::kHandedOver);
  // The same file through another spelling of its path is the same channel.
  const rt::Text roundabout = (settings.Path() / "bob" / ".." / "alice" / "Volumewarden.ini").u16string();
  EXPECT_EQ(ClaimFromALaterStart(roundabout, *first.listener), Outcome::kHandedOver);
  WaitForKnocks(2);

  // Another settings file is another widget.
  const platform::InstanceClaim other = platform::ClaimInstanceChannel(otherFile, [] {});
  EXPECT_EQ(other.outcome, Outcome::kFirst) << other.whyUnguarded;
  EXPECT_EQ(knocks, 2);

  // The channel goes with its listener: the next claim is the first again.
  first.listener.reset();
  EXPECT_EQ(platform::ClaimInstanceChannel(file, [] {}).outcome, Outcome::kFirst);
}

}  // namespace
