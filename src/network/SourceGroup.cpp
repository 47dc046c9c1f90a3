/*
 * Reduces an address to a text key for its network, so that equal keys mean one group.
 */
#include "network/SourceGroup.h"

#include <arpa/inet.h>

#include <array>

#include "common/core/Format.h"

namespace network {

std::string SourceGroupOf(std::string_view address) {
  const std::string text(address.substr(0, address.find('%')));  // without an IPv6 zone
  std::array<uint8_t, 16> bytes{};
  if (inet_pton(AF_INET, text.c_str(), bytes.data()) == 1) return Format("{0}.{1}.0.0/16", bytes[0], bytes[1]);
  // Text that does not parse comes back whole, with what follows a '%' too.
  if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::string(address);
  constexpr std::array<uint8_t, 12> Mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(Mapped.begin(), Mapped.end(), bytes.begin())) return Format("{0}.{1}.0.0/16", bytes[12], bytes[13]);
  return Format("{0:X}:{1:X}:{2:X}::/48", bytes[0] << 8 | bytes[1], bytes[2] << 8 | bytes[3], bytes[4] << 8 | bytes[5]);
}

}  // namespace network
