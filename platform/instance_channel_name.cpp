#include "platform/instance_channel_name.h"

#include <cstdint>

namespace platform {

std::string InstanceChannelNameOf(std::string_view canonicalPath) {
  // 64-bit FNV-1a: two settings files of one account get different channels.
  // The name needs no secrecy, since only this account can reach the channel.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char byte : canonicalPath) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3u;
  }
  std::string name = "spacewarden-";
  for (int shift = 60; shift >= 0; shift -= 4) name += "0123456789abcdef"[(hash >> shift) & 0xf];
  return name;
}

}  // namespace platform
