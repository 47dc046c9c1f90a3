#include "server/core/Gateway.h"

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "server/core/Requests.h"

namespace server {

void Gateway::Start(int32_t port) {
  m_transport->OnAddConnection.Add(this, &Gateway::Accept);
  m_transport->Start("127.0.0.1", port);
}

std::string Gateway::Url() const { return Format("{0}://127.0.0.1:{1}", m_scheme, Port()); }

// Runs on the transport's thread, as do the handlers that it adds.
void Gateway::Accept(const Shared<INetConnection>& connection) {
  MessageLooper::Instance().Post(this, [this, connection] { m_sessions[connection.Get()] = New<Session>(connection); });
  connection->OnReceive.Add(this, [this](INetConnection& sender, ByteSpan bytes) {
    const auto package = New<std::optional<NetPackage>>(NetPackage::FromBytes(bytes, true));
    MessageLooper::Instance().Post(this, [this, sender = &sender, package] { Receive(sender, *package); });
  });
  connection->OnDisconnected.Add(this, [this](INetConnection& sender) {
    MessageLooper::Instance().Post(this, [this, sender = &sender] { Close(sender); });
  });
}

void Gateway::Receive(INetConnection* connection, const std::optional<NetPackage>& package) {
  const auto found = m_sessions.find(connection);
  if (found == m_sessions.end()) return;
  package ? Requests::Instance().Dispatch(*found->second, *package) : found->second->Disconnect();
}

void Gateway::Close(INetConnection* connection) {
  if (const auto entry = m_sessions.extract(connection)) Sessions::Instance().SignOut(*entry.mapped());
}

}  // namespace server
