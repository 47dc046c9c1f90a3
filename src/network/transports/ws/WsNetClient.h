#pragma once

#include "network/transports/link/LinkClient.h"

namespace network {

// Whole messages over a WebSocket. Binary ones are the payloads of `INetClient`; text has operations of its own.
// For "wss", the certificate must be the host's, and trusted by the system or through `TlsTrust`.
class WsNetClient final : public LinkClient {
 public:
  // A message of this many bytes, or more, ends the connection.
  static constexpr size_t MaxWebSocketReceiveBufferSize = 4'194'304;

  ~WsNetClient() override;

  Event<INetClient&, const std::string&> OnReceiveText;

  // Throws `FormatError` for anything but a "ws" or "wss" URL.
  void Connect(const std::string& url);
  // To the root path, without TLS.
  void Connect(const std::string& host, int32_t port) override;

  using LinkClient::Send;
  bool Send(std::string_view text);
};

}  // namespace network
