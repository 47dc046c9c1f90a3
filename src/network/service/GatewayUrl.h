#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Namespaces.h"

namespace network {

// The parts of "scheme://host[:port][/path]" that choose a transport and its peer.
struct GatewayUrl {
  std::string Scheme;
  std::string Host;   // an IPv6 address without its brackets
  int32_t Port = -1;  // when the URL gives none

  // Throws `FormatError`.
  static GatewayUrl Parse(std::string_view url);
};

}  // namespace network
