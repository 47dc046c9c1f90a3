#pragma once

#include "network/service/NetPackage.h"

namespace network {

// One connection to the gateway. It is used, and raises its events, on the main thread.
class INetClientService : public Object {
 public:
  // A failed attempt raises `OnConnectFail`, with the reason that TLS gave where it refused the gateway (otherwise
  // empty), then `OnDisconnected`.
  Event<INetClientService&> OnConnected, OnDisconnected;
  Event<INetClientService&, const std::string&> OnConnectFail;
  Event<INetClientService&, const NetPackage&> OnHandlePackage;

  virtual bool Connected() const = 0;
  virtual void Connect(const std::string& url) = 0;
  // What was queued is still handed to the transport first.
  virtual void Disconnect() = 0;

  // True means queued, not sent.
  virtual bool Send(const RecordTable& type, const void* message) = 0;
  // Bytes that form a package already, and go out as they are.
  virtual bool Send(ByteSpan package) = 0;
};

// Marks a service as the one for these URL schemes: MARK(TcpNetClientService, NetSchemeAttribute{{"tcp"}});
struct NetSchemeAttribute {
  std::vector<std::string> Schemes;
};

struct NetClientServiceFactory {
  // Empty for a scheme that no service is marked with. Letter case does not matter.
  static Shared<INetClientService> Create(std::string_view scheme);
};

}  // namespace network
