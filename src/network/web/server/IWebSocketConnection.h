#pragma once

#include "common/core/Event.h"
#include "network/web/server/HttpContext.h"

namespace network {

// The server's end of one WebSocket. Its events are raised on the listener's thread, which they must not hold up;
// subscribe inside `WebServer::OnAddWebSocketConnection`. Any thread may call its operations, and none of them waits.
class IWebSocketConnection : public Object, public WebPeer {
 public:
  // A message of this many bytes, or more, ends the connection.
  static constexpr size_t MaxWebSocketReceiveBufferSize = 4096;

  Event<IWebSocketConnection&, const std::string&> OnReceiveText;
  // The bytes are lent for the call only.
  Event<IWebSocketConnection&, ByteSpan> OnReceiveBinary;
  Event<IWebSocketConnection&> OnDisconnected;

  virtual bool Connected() const = 0;
  // Sends what is queued and closes; `OnDisconnected` follows within 3000 ms, whatever the peer does.
  virtual void Disconnect() = 0;
  // Closes likewise, telling the peer that it has broken the rules (1008).
  virtual void Reject() = 0;
  // Both are false once the connection is ending.
  virtual bool Send(std::string_view text) = 0;
  virtual bool Send(ByteSpan bytes) = 0;
  // For any thread: as `INetConnection::SetSeasoned`.
  virtual void SetSeasoned(bool) {}
};

}  // namespace network
