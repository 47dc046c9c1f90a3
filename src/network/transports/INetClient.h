#pragma once

#include "common/core/Event.h"
#include "common/core/Strings.h"
#include "network/IPEndPoint.h"

namespace network {

// A connection to one server. Any thread may call it. Its events are raised on the transport's own thread, so
// subscribe before `Connect`, never block in a handler, and hand on whatever touches shared state.
class INetClient {
 public:
  virtual ~INetClient() = default;

  Event<INetClient&> OnConnected;
  // Once for each connection or attempt.
  Event<INetClient&> OnDisconnected;
  // `OnDisconnected` follows. The text is the reason that TLS gave for refusing the server (its certificate, say), and
  // empty for an attempt that failed otherwise.
  Event<INetClient&, const std::string&> OnConnectFail;
  // One payload at a time, in the server's order. The bytes are lent for the call only.
  Event<INetClient&, ByteSpan> OnReceive;

  virtual bool Connected() const = 0;
  virtual IPEndPoint RemoteEndPoint() const = 0;
  virtual IPEndPoint LocalEndPoint() const = 0;

  // Returns at once; does nothing while an earlier attempt or connection runs.
  virtual void Connect(const std::string& host, int32_t port) = 0;
  // Gives what is queued up to 3000 ms to leave, and returns after `OnDisconnected`; called by a handler, it does not
  // wait.
  virtual void Disconnect() = 0;
  // Copies the bytes and never waits for the network. False when they were not accepted.
  virtual bool Send(ByteSpan payload) = 0;
};

}  // namespace network
