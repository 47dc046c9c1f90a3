#pragma once

#include <cstdint>
#include <string>

namespace network {

struct IPEndPoint {
  // An IPv4 or IPv6 literal; empty while the end point is unknown.
  std::string Address;
  int32_t Port = 0;

  bool operator==(const IPEndPoint&) const = default;
};

}  // namespace network
