/*
 * Connects to a test server over one of three transports and gives its messages to a test that
 * waits for them. The transport's callbacks go through Change, which alters the shared state under
 * the lock and wakes the waiters; Take, the constructor and AwaitDisconnection wait in WaitUntil
 * for that state. Unread packages keep their order of arrival until they are taken or forgotten.
 */
#include "support/network/ProtocolClient.h"

#include "common/core/Format.h"
#include "common/core/log/Logger.h"
#include "common/records/RecordTable.h"
#include "models/account/PlayerCard.h"
#include "models/social/family/Family.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageManager.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/ws/WsNetClient.h"
#include "serialisation/account/EnterGameMessages.h"
#include "serialisation/account/SignInMessages.h"
#include "serialisation/economy/CosmeticMessages.h"
#include "support/network/ServerProcess.h"

namespace support {

using namespace network;

namespace {

Shared<INetClient> ClientOf(const std::string& scheme) {
  if (scheme == "kcp") return New<KcpNetClient>();
  if (scheme == "wss") return New<WsNetClient>();
  // Any other scheme gets TCP.
  return New<TcpNetClient>();
}

}  // namespace

ProtocolClient::ProtocolClient(const ServerProcess& server, const std::string& scheme) : m_client(ClientOf(scheme)) {
  NetMessageManager::Instance().Start();
  // The handlers are added before connecting, so that no event is missed.
  m_client->OnConnected.Add(this, [this] { Change([&] { m_connected = true; }); });
  m_client->OnDisconnected.Add(this, [this] { Change([&] { m_ended = true; }); });
  m_client->OnReceive.Add(this, [this](ByteSpan bytes) {
    Change([&] { m_unread.push_back(NetPackage::FromBytes(bytes, true).value()); });
  });
  if (const auto webSocket = m_client.As<WsNetClient>()) {
    webSocket->Connect(server.Url(scheme));
  } else {
    const GatewayUrl gateway = GatewayUrl::Parse(server.Url(scheme));
    m_client->Connect(gateway.Host, gateway.Port);
  }
  std::unique_lock lock(m_lock);
  WaitUntil(lock, [this] { return m_connected; });
}

ProtocolClient::~ProtocolClient() {
  // Waiting for the disconnection may throw, which must not leave a destructor.
  TryAndLog([this] {
    Disconnect();
    AwaitDisconnection();
  });
}

Shared<Player> ProtocolClient::EnterAs(const std::string& name) {
  const String account = "test-" + name, password = "secret-" + name;
  // The answer is not examined, so the login is tried whether or not the account was new.
  Ask<RegistRspMsg>(RegistReqMsg{.Account = account, .Password = password});
  const auto login = Ask<LoginRspMsg>(LoginReqMsg{.Account = account, .Password = password});
  m_userId = login.UserId;
  m_token = login.Token;
  // A returning player is done here; otherwise one is created, given the default role and entered
  // again to fetch the record.
  if (auto player = Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player) return player;
  Ask<CreatePlayerRspMsg>(CreatePlayerReqMsg{name});
  Ask<TakeDefaultRoleRspMsg>(TakeDefaultRoleReqMsg{});
  ForgetUnread();
  return Ask<EnterGameRspMsg>(EnterGameReqMsg{"Game1"}).Player;
}

void ProtocolClient::Send(const RecordTable& type, ByteSpan body) {
  NetPackage::ToBytes(type, body, 0, true, [this](ByteSpan frame) { return m_client->Send(frame); });
}

NetPackage ProtocolClient::Next() {
  return Take([](const NetPackage&) { return true; });
}

std::vector<std::string> ProtocolClient::UnreadNames() {
  const std::lock_guard lock(m_lock);
  std::vector<std::string> names;
  for (const NetPackage& package : m_unread) names.emplace_back(package.MessageType()->Name);
  return names;
}

void ProtocolClient::ForgetUnread() {
  Change([this] { m_unread.clear(); });
}

void ProtocolClient::AwaitDisconnection() {
  std::unique_lock lock(m_lock);
  WaitUntil(lock, [this] { return m_ended; });
}

// Removes the first package that matches and leaves those before it in the queue.
NetPackage ProtocolClient::Take(FunctionRef<bool(const NetPackage&)> matches) {
  std::unique_lock lock(m_lock);
  // Kept between wake-ups so that no package is tested twice: after three that do not match, the
  // next search starts at 3.
  size_t position = 0;
  WaitUntil(lock, [&] {
    while (position < m_unread.size() && !matches(m_unread[position])) ++position;
    return position < m_unread.size();
  });
  NetPackage package = std::move(m_unread[position]);
  m_unread.erase(m_unread.begin() + static_cast<ptrdiff_t>(position));
  return package;
}

void ProtocolClient::WaitUntil(std::unique_lock<std::mutex>& lock, FunctionRef<bool()> condition) {
  bool met = false;
  // The condition is evaluated before the end of the connection, so a package that came just
  // before the disconnection still counts. An ended connection stops the wait early.
  m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return (met = condition()) || m_ended; });
  if (met) return;
  // UnreadNames takes the same lock, which is not recursive, and would deadlock if it were still
  // held.
  lock.unlock();
  throw std::runtime_error(Format("The server did not do what was awaited. Unread: {0}", Join(UnreadNames(), " ")));
}

void ProtocolClient::Change(FunctionRef<void()> change) {
  const std::lock_guard lock(m_lock);
  change();
  m_changed.notify_all();
}

}  // namespace support
