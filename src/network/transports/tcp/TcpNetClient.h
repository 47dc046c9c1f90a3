#pragma once

#include "network/transports/link/LinkClient.h"

namespace network {

// Length-prefixed payloads over TCP. An attempt lasts as long as the system's connect does.
class TcpNetClient final : public LinkClient {
 public:
  void Connect(const std::string& host, int32_t port) override;
};

}  // namespace network
