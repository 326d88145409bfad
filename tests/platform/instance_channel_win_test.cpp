// The channel between starts on Windows: an object in the channel's place that
// is not this account's event (another kind of object, an event this account
// may not open, an event another account owns) is left as it is, and the start
// runs without the channel, saying why.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/instance_channel.h"
#include "platform/instance_channel_name.h"
#include "platform/unique_handle_win.h"
#include "tests/platform/instance_channel_fixture.h"

namespace {

using Outcome = platform::InstanceClaim::Outcome;
using ::testing::HasSubstr;

// A security descriptor with `owner` as owner and `dacl` as access list.
struct Descriptor {
  SECURITY_DESCRIPTOR descriptor{};
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  Descriptor(PSID owner, PACL dacl) {
    InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    if (owner != nullptr) SetSecurityDescriptorOwner(&descriptor, owner, FALSE);
    SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
  }
};

struct StrangerCase {
  const char* name;
  // Makes the object that stands in the channel's place.
  HANDLE (*make)(const std::wstring& name);
  const char* said;
};

// The well-known identifier of everyone, as the owner of another account's object.
struct Everyone {
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID sid = nullptr;
  Everyone() { AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &sid); }
  ~Everyone() { FreeSid(sid); }
};

const StrangerCase kStrangerCases[] = {
    {"AnotherKindOfObject", [](const std::wstring& name) { return CreateSemaphoreW(nullptr, 0, 1, name.c_str()); },
     "is another kind of object"},
    {"AnEventThisAccountMayNotOpen",
     [](const std::wstring& name) {
       ACL empty{};
       InitializeAcl(&empty, sizeof empty, ACL_REVISION);
       Descriptor closed(nullptr, &empty);
       return CreateEventW(&closed.attributes, FALSE, FALSE, name.c_str());
     },
     "belongs to another account"},
    {"AnEventAnotherAccountOwns",
     [](const std::wstring& name) {
       const Everyone everyone;
       alignas(ACL) unsigned char room[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
       auto* open = reinterpret_cast<PACL>(room);
       InitializeAcl(open, sizeof room, ACL_REVISION);
       AddAccessAllowedAce(open, ACL_REVISION, EVENT_ALL_ACCESS, everyone.sid);
       Descriptor foreign(everyone.sid, open);
       return CreateEventW(&foreign.attributes, FALSE, FALSE, name.c_str());
     },
     "belongs to another account"},
};

class StrangerInThePlace : public InstanceChannelTest, public ::testing::WithParamInterface<StrangerCase> {};

TEST_P(StrangerInThePlace, IsLeftAsItIsAndSaidSo) {
  const rt::Text file = Settings("alice");
  const std::string leaf = platform::InstanceChannelName(file);
  const platform::UniqueHandle stranger(GetParam().make(L"Local\\" + std::wstring(leaf.begin(), leaf.end())));
  ASSERT_TRUE(stranger) << "error " << GetLastError();

  const platform::InstanceClaim claim = ClaimCountingKnocks(file);
  EXPECT_EQ(claim.outcome, Outcome::kUnguarded);
  EXPECT_THAT(claim.whyUnguarded, HasSubstr("runs without single-instance: Local\\" + leaf + " " + GetParam().said));
  // A stranger's event is never knocked at.
  EXPECT_EQ(WaitForSingleObject(stranger.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

INSTANTIATE_TEST_SUITE_P(Table, StrangerInThePlace, ::testing::ValuesIn(kStrangerCases),
                         [](const ::testing::TestParamInfo<StrangerCase>& row) { return row.param.name; });

}  // namespace
