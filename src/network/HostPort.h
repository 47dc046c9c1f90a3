#pragma once

#include <optional>
#include <string_view>

#include "network/IPEndPoint.h"

namespace network {

// A text of the form "host:port".
struct HostPort {
  std::string Host;
  int32_t Port = 0;

  // Splits at the last colon; the brackets of an IPv6 host stay.
  static std::optional<HostPort> Parse(std::string_view hostPort);
  // Empty without a host.
  static std::string Make(std::string_view host, int32_t port);
  // An IPv6 address gives its last four bytes, which is where an IPv4 peer of a dual-stack socket has its own.
  static std::string Make(const IPEndPoint& endPoint);
};

}  // namespace network
