#include "server/core/Gateway.h"

#include "common/async/MessageLooper.h"
#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/core/time/Clock.h"
#include "server/core/Requests.h"

namespace server {
namespace {

// The connections of each address, over every gateway. The transports call it from their own threads.
class AddressQuota : public Singleton<AddressQuota> {
 public:
  // False when the address holds `cap` connections already. The first refusal after it has held fewer is logged.
  bool Admit(const std::string& address, int32_t cap) {
    const std::lock_guard guard(m_lock);
    Holding& holding = m_addresses[address];
    if (holding.Connections < cap) {
      ++holding.Connections;
      return true;
    }
    if (!std::exchange(holding.Warned, true))
      Logger::LogWarning("Refusing connections from {0}, which holds {1} already", address, holding.Connections);
    return false;
  }

  void Release(const std::string& address) {
    const std::lock_guard guard(m_lock);
    const auto found = m_addresses.find(address);
    if (found == m_addresses.end()) return;
    found->second.Warned = false;
    if (--found->second.Connections <= 0) m_addresses.erase(found);
  }

 private:
  struct Holding {
    int32_t Connections = 0;
    bool Warned = false;
  };

  std::mutex m_lock;
  std::map<std::string, Holding> m_addresses;
};

}  // namespace

void Gateway::Start(int32_t port) {
  m_transport->OnAddConnection.Add(this, &Gateway::Accept);
  m_transport->Start("127.0.0.1", port);
}

std::string Gateway::Url() const { return Format("{0}://127.0.0.1:{1}", m_scheme, Port()); }

// Runs on the transport's thread, as do the handlers that it adds.
void Gateway::Accept(const Shared<INetConnection>& connection) {
  const std::string address = connection->RemoteEndPoint().Address;
  const bool capped = m_connectionsPerAddress > 0;
  if (capped && !AddressQuota::Instance().Admit(address, m_connectionsPerAddress)) return connection->Disconnect();
  MessageLooper::Instance().Post(this, [this, connection] { Open(connection); });
  connection->OnReceive.Add(this, [this](INetConnection& sender, ByteSpan bytes) {
    const auto failure = New<std::string>();
    const auto package = New<std::optional<NetPackage>>(NetPackage::FromBytes(bytes, true, failure.Get()));
    MessageLooper::Instance().Post(this,
                                   [this, sender = &sender, package, failure] { Receive(sender, *package, *failure); });
  });
  connection->OnDisconnected.Add(this, [this, address, capped](INetConnection& sender) {
    if (capped) AddressQuota::Instance().Release(address);
    MessageLooper::Instance().Post(this, [this, sender = &sender] { Close(sender); });
  });
}

void Gateway::Open(const Shared<INetConnection>& connection) {
  const auto session = New<Session>(connection);
  m_sessions[connection.Get()] = session;
  session->LastHeard = Clock::MonotonicMilliseconds();
  WatchEntry(session, session->LastHeard);
}

void Gateway::WatchEntry(const Ref<Session>& session, int64_t openedAt) {
  if (!session || session->Player || session->IsDropped()) return;
  const int64_t now = Clock::MonotonicMilliseconds();
  if (m_enterTimeout > 0 && now - openedAt >= m_enterTimeout)
    return session->Drop(Format("did not enter the game within {0} ms", m_enterTimeout));
  if (m_quietTimeout > 0 && now - session->LastHeard >= m_quietTimeout)
    return session->Drop(Format("said nothing for {0} ms before entering the game", m_quietTimeout));
  int64_t next = std::numeric_limits<int64_t>::max();
  if (m_enterTimeout > 0) next = openedAt + m_enterTimeout;
  if (m_quietTimeout > 0) next = std::min(next, session->LastHeard + m_quietTimeout);
  if (next == std::numeric_limits<int64_t>::max()) return;
  MessageLooper::Instance().DelayPost(next - now, this, [this, session, openedAt] { WatchEntry(session, openedAt); });
}

void Gateway::Receive(INetConnection* connection, const std::optional<NetPackage>& package,
                      const std::string& failure) {
  const auto found = m_sessions.find(connection);
  if (found == m_sessions.end() || found->second->IsDropped()) return;
  if (!package) return found->second->Drop("sent what is no package: " + failure);
  found->second->LastHeard = Clock::MonotonicMilliseconds();
  Requests::Instance().Dispatch(*found->second, *package);
}

void Gateway::Close(INetConnection* connection) {
  if (const auto entry = m_sessions.extract(connection)) Sessions::Instance().SignOut(*entry.mapped());
}

}  // namespace server
