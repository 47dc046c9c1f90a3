#pragma once

#include "network/service/NetPackage.h"
#include "network/transports/INetServer.h"
#include "server/core/Session.h"

namespace server {

// One listening transport. It gives each connection a session, and hands what arrives to the main thread.
class Gateway : public Object {
 public:
  // A connection must enter the game within `enterTimeout` milliseconds, and say something at least every
  // `quietTimeout` milliseconds until it has; an address may hold at most `connectionsPerAddress` connections over all
  // gateways. The gateway drops those that break any of these. Zero sets no limit.
  Gateway(std::string scheme, Shared<INetServer> transport, int32_t enterTimeout = 0, int32_t quietTimeout = 0,
          int32_t connectionsPerAddress = 0)
      : m_scheme(std::move(scheme)),
        m_transport(std::move(transport)),
        m_enterTimeout(enterTimeout),
        m_quietTimeout(quietTimeout),
        m_connectionsPerAddress(connectionsPerAddress) {}
  ~Gateway() override { m_transport->Stop(); }

  // On loopback; a port of 0 is any free one.
  void Start(int32_t port);
  int32_t Port() const { return m_transport->LocalEndPoint().Port; }
  std::string Url() const;

 private:
  void Accept(const Shared<INetConnection>& connection);
  void Open(const Shared<INetConnection>& connection);
  // Drops the session if it has not entered the game in time, or else looks again when it next might have to.
  void WatchEntry(const Ref<Session>& session, int64_t openedAt);
  void Receive(INetConnection* connection, const std::optional<NetPackage>& package, const std::string& failure);
  void Close(INetConnection* connection);

  std::string m_scheme;
  Shared<INetServer> m_transport;
  const int32_t m_enterTimeout;
  const int32_t m_quietTimeout;
  const int32_t m_connectionsPerAddress;
  std::map<INetConnection*, Shared<Session>> m_sessions;  // main thread only
};

}  // namespace server
