#pragma once

#include "network/service/NetPackage.h"
#include "network/transports/INetServer.h"
#include "server/core/Session.h"

namespace server {

// One listening transport. It gives each connection a session, and hands what arrives to the main thread.
class Gateway : public Object {
 public:
  Gateway(std::string scheme, Shared<INetServer> transport)
      : m_scheme(std::move(scheme)), m_transport(std::move(transport)) {}
  ~Gateway() override { m_transport->Stop(); }

  // On loopback; a port of 0 is any free one.
  void Start(int32_t port);
  int32_t Port() const { return m_transport->LocalEndPoint().Port; }
  std::string Url() const;

 private:
  void Accept(const Shared<INetConnection>& connection);
  void Receive(INetConnection* connection, const std::optional<NetPackage>& package);
  void Close(INetConnection* connection);

  std::string m_scheme;
  Shared<INetServer> m_transport;
  std::map<INetConnection*, Shared<Session>> m_sessions;  // main thread only
};

}  // namespace server
