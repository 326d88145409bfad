/*
 * Lets one process per settings file hold a named event, and lets later ones signal it and leave.
 * The path is hashed into the event's name, and creating that event either makes the caller its
 * holder or yields the existing one, whose owner is checked before it is signalled. The holder
 * moves the event into a State, whose thread turns each signal it takes into a call of onKnock.
 * Destroying the listener signals a second event, joins the thread and then closes the handles,
 * which gives up the name.
 */
#include "platform/instance_channel.h"

// The Windows headers before the headers that need them.
#include <windows.h>

#include <aclapi.h>

#include <cstdint>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/instance_channel_name.h"
#include "platform/security.h"
#include "platform/unique_handle_win.h"
#include "platform/wide_path_win.h"

namespace platform {
namespace {

std::string Unguarded(const std::string& what) { return "spacewarden runs without single-instance: " + what; }

// A security descriptor that makes this account the object's owner and lets
// this account alone open it.
class ForThisAccountAlone final {
 public:
  // The descriptor points into user_ and acl_ rather than copying them, so both buffers must stay
  // unchanged while it is in use. The access list holds a single entry for the account's SID; an
  // empty SID stops the chain before any call and leaves the object invalid.
  explicit ForThisAccountAlone(std::vector<std::uint8_t> user) : user_(std::move(user)) {
    const PSID sid = User();
    // The entry type already counts the first four bytes of the SID, so this is slightly more than
    // needed: a 28-byte SID gives 8 + 12 + 28 = 48 bytes where 44 would do.
    acl_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + user_.size());
    auto* acl = reinterpret_cast<PACL>(acl_.data());
    valid_ = !user_.empty() && InitializeAcl(acl, static_cast<DWORD>(acl_.size()), ACL_REVISION) &&
             AddAccessAllowedAce(acl, ACL_REVISION, EVENT_ALL_ACCESS, sid) &&
             InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
             SetSecurityDescriptorOwner(&descriptor_, sid, FALSE) &&
             SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE);
    attributes_ = {sizeof attributes_, &descriptor_, FALSE};
  }
  // A copy's descriptor would still point into the buffers of the object it came from.
  ForThisAccountAlone(const ForThisAccountAlone&) = delete;
  ForThisAccountAlone& operator=(const ForThisAccountAlone&) = delete;

  bool Valid() const { return valid_; }
  SECURITY_ATTRIBUTES* Attributes() { return &attributes_; }
  PSID User() { return user_.data(); }

 private:
  std::vector<std::uint8_t> user_;
  std::vector<std::uint8_t> acl_;
  SECURITY_DESCRIPTOR descriptor_{};
  SECURITY_ATTRIBUTES attributes_{};
  bool valid_ = false;
};

// True when this account owns the kernel object.
bool OwnedBy(HANDLE object, PSID user) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                      &descriptor) != ERROR_SUCCESS)
    return false;
  // The owner pointer lies inside the descriptor, so the comparison must come before LocalFree.
  const bool ours = EqualSid(owner, user) != FALSE;
  LocalFree(descriptor);
  return ours;
}

}  // namespace

// The first start's event, and a thread that waits on it and calls onKnock for
// each knock, until the listener goes.
struct InstanceListener::State {
  UniqueHandle knocks;
  // Manual-reset, so once set it stays set until the thread has seen it.
  UniqueHandle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::thread waiting;

  ~State() {
    // No thread is running when its creation failed or was never reached. Otherwise the join must
    // finish before the members are destroyed, since the thread waits on their raw handles.
    if (waiting.joinable()) {
      SetEvent(stop.get());
      waiting.join();
    }
  }
};

InstanceListener::InstanceListener(std::unique_ptr<State> state) : state_(std::move(state)) {}

InstanceListener::~InstanceListener() = default;

std::string InstanceChannelName(const rt::Text& settingsPath) {
  const std::wstring given = WidePath(settingsPath);
  std::wstring full(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  // On success the length leaves out the terminator; when the buffer is too small it is the size
  // needed with the terminator. With 260 characters of room, a result of 300 means a path of 299,
  // so the call is repeated with 300.
  if (length >= full.size()) {
    full.resize(length);
    length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  // A failed call, or a result that still does not fit, leaves an empty string, and the path as
  // given is used instead.
  full.resize(length == 0 || length >= full.size() ? 0 : length);
  if (full.empty()) full = given;
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  // The hash runs over the raw bytes of the wide characters, two for each.
  return InstanceChannelNameOf(
      std::string_view(reinterpret_cast<const char*>(full.data()), full.size() * sizeof(wchar_t)));
}

int InstanceListener::KnockDescriptor() const { return -1; }

void InstanceListener::AnswerKnocks() {}

InstanceClaim ClaimInstanceChannel(const rt::Text& settingsPath, std::function<void()> onKnock) {
  InstanceClaim claim;
  const std::string leaf = InstanceChannelName(settingsPath);
  // The leaf is plain ASCII, so widening it char by char is exact.
  const std::wstring name = L"Local\\" + std::wstring(leaf.begin(), leaf.end());
  const std::string shown = "Local\\" + leaf;
  ForThisAccountAlone security(ProcessUserSid());
  if (!security.Valid()) {
    claim.whyUnguarded = Unguarded("this account's identity cannot be read");
    return claim;
  }
  // The kernel decides the first start: the one whose call makes the event. An
  // auto-reset event holds a knock until the first start's thread takes it.
  UniqueHandle event(CreateEventW(security.Attributes(), FALSE, FALSE, name.c_str()));
  // Read at once, before another call can change it. Opening an existing event also succeeds, so
  // only this code tells the first start from a later one.
  const DWORD made = GetLastError();
  if (!event) {
    if (made == ERROR_ACCESS_DENIED)
      claim.whyUnguarded = Unguarded(shown + " belongs to another account");
    else if (made == ERROR_INVALID_HANDLE)
      claim.whyUnguarded = Unguarded(shown + " is another kind of object");
    else
      claim.whyUnguarded = Unguarded(shown + " cannot be made (error " + std::to_string(made) + ")");
    return claim;
  }
  if (made == ERROR_ALREADY_EXISTS) {
    if (!OwnedBy(event.get(), security.User())) {
      claim.whyUnguarded = Unguarded(shown + " belongs to another account");
      return claim;
    }
    // The event holds one signal at most: knocks that arrive before the thread wakes merge into a
    // single onKnock call.
    SetEvent(event.get());
    claim.outcome = InstanceClaim::Outcome::kHandedOver;
    return claim;
  }
  auto state = std::make_unique<InstanceListener::State>();
  if (!state->stop) {
    claim.whyUnguarded = Unguarded("no event to end the listener with (error " + std::to_string(GetLastError()) + ")");
    return claim;
  }
  state->knocks = std::move(event);
  try {
    // The lambda copies the raw handles, while State keeps ownership of them. If the thread cannot
    // start, State is destroyed on return and the name is free again.
    state->waiting =
        std::thread([knocks = state->knocks.get(), stop = state->stop.get(), onKnock = std::move(onKnock)] {
          // When both are signalled the lowest index is reported, so stop comes first and wins
          // over a waiting knock. A failed wait ends the loop too.
          const HANDLE waited[] = {stop, knocks};
          while (WaitForMultipleObjects(2, waited, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) onKnock();
        });
  } catch (const std::system_error&) {
    claim.whyUnguarded = Unguarded("no thread to listen on");
    return claim;
  }
  claim.outcome = InstanceClaim::Outcome::kFirst;
  claim.listener = std::make_unique<InstanceListener>(std::move(state));
  return claim;
}

}  // namespace platform
