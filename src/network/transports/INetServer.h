#pragma once

#include <limits>

#include "common/core/Event.h"
#include "common/core/Strings.h"
#include "network/IPEndPoint.h"

namespace network {

// One peer that a server has accepted. Receiving and sending work as for `INetClient`; subscribe from within the
// server's `OnAddConnection`.
class INetConnection {
 public:
  virtual ~INetConnection() = default;

  Event<INetConnection&, ByteSpan> OnReceive;
  // The bytes held of a payload that has begun to arrive and not yet ended, each time that they grow, and 0 once it has
  // been delivered, so that the owner can count what a peer makes the server hold before it is served. A transport
  // that holds an unfinished payload only in a buffer of fixed size, whatever the peer announces, raises none.
  Event<INetConnection&, size_t> OnReceiving;
  Event<INetConnection&> OnDisconnected;

  virtual bool Connected() const = 0;
  virtual IPEndPoint RemoteEndPoint() const = 0;
  virtual IPEndPoint LocalEndPoint() const = 0;

  // Begins the end and returns at once, whatever the peer does: what waits to be sent drains on the transport's own
  // thread, within a bounded time, and `OnDisconnected` follows there.
  virtual void Disconnect() = 0;
  // Ends the connection because the peer has broken the protocol; a WebSocket tells it so, with 1008.
  virtual void Reject() { Disconnect(); }
  virtual bool Send(ByteSpan payload) = 0;
  // The largest payload that `Send` takes, where the transport has a limit of its own below what any message needs.
  virtual size_t MaxPayloadSize() const { return std::numeric_limits<size_t>::max(); }
  // For any thread: it signed in to an account that a stranger cannot make in minutes, so that where its transport
  // shares something among connections (`SendBudget`), it gives way after those of other accounts.
  virtual void SetSeasoned(bool) {}
  // Whether the connection has a socket, and so a descriptor, of its own, which counts against the process's limit.
  virtual bool HoldsDescriptor() const { return true; }
  // For any thread: whether the system holds bytes that the peer has sent and the transport has not yet read, as a
  // request does between its arrival and the transport's thread taking it up. A transport that cannot tell says not.
  virtual bool HasUnread() { return false; }
};

// A listening server. Its events are raised on the transport's own threads.
class INetServer {
 public:
  virtual ~INetServer() = default;

  Event<INetServer&, const Shared<INetConnection>&> OnAddConnection;
  Event<INetServer&, const Shared<INetConnection>&> OnRemoveConnection;

  // What was bound, and so the free port that port 0 chose.
  virtual IPEndPoint LocalEndPoint() const = 0;

  // `host` is an address literal. A failed bind throws and leaves the server stopped.
  virtual void Start(const std::string& host, int32_t port) = 0;
  // Ends every connection, within 3000 ms. Called by a handler, it does not wait for them.
  virtual void Stop() = 0;
};

}  // namespace network
