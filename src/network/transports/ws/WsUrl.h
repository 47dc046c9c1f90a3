#pragma once

#include <cstdint>
#include <string>

#include "common/core/Namespaces.h"

namespace network {

// The parts of a "ws://" or "wss://" URL.
struct WsUrl {
  bool Secure = false;
  std::string Host;  // an IPv6 address without its brackets
  int32_t Port = 0;
  std::string Authority;  // the host and port, as the Host header gives them
  std::string Target;     // the path and query

  // Throws `FormatError`.
  static WsUrl Parse(const std::string& url);
};

}  // namespace network
