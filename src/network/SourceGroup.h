#pragma once

#include <string>
#include <string_view>

namespace network {

// The network that an address belongs to, as strangers share what is shared by source: an IPv4 address by its /16, an
// IPv6 one by its /48, and an IPv4 address written in IPv6 as the IPv4 one. Loopback's addresses are grouped the same
// way, so that a crowd spread over them is one group or a few. A text that is no address is a group of its own.
std::string SourceGroupOf(std::string_view address);

}  // namespace network
