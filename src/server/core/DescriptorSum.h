#pragma once

#include <cstdint>

#include "network/web/server/HttpListener.h"
#include "server/core/GatewayTuning.h"

namespace server {

// What the process's descriptors must hold at once, every door at its bounds. The doors share them by rules of their
// own, which add nothing up: the gateway counts its connections against the limit less `FileReserve`, and a web door
// gives way by the number of the descriptor that it is handed. So the limit that the server starts with must hold them
// all together, and a limit lowered later is shared by those rules alone.
struct DescriptorSum {
  // Over TCP and the secure WebSocket, what the signs keep, in the game and not yet entered, and a newcomer: a KCP
  // session shares its server's socket.
  int64_t Gateway = 0;
  // `FileReserve`, kept for the server's own: the store, the log's streams, the pictures being written, the listeners
  // and the KCP socket.
  int64_t Own = 0;
  // The secure WebSocket door's connections before the gateway counts them: opening, waiting and being answered.
  int64_t SecureWebSocket = 0;
  // The HTTPS door's connections, and a file for each being answered.
  int64_t Https = 0;

  static DescriptorSum Of(const GatewayTuning& tuning, const network::HttpListenerOptions& https,
                          const network::HttpListenerOptions& webSocket);
  int64_t Total() const { return Gateway + Own + SecureWebSocket + Https; }

  // At start: raises the soft limit of open files toward the hard one, and throws, naming each part, when the limit
  // does not hold the sum.
  void Require() const;
};

}  // namespace server
