/*
 * Carries messages from the game to a transport and the transport's reports back. Send serializes
 * and queues, and the queue's handler frames each item and passes it to the client; received bytes
 * are decoded in the client's callback and posted to MessageLooper. Connect creates the queue, so
 * Send returns false before it, and Disconnect drains and drops the queue, so that the next
 * Connect builds a new one.
 */
#include "network/service/NetClientService.h"

#include "common/async/MessageLooper.h"
#include "common/core/log/Logger.h"
#include "network/service/GatewayUrl.h"
#include "network/service/NetMessageSerializer.h"

namespace network {

NetClientService::NetClientService(Shared<INetClient> client) : m_client(std::move(client)) {}

NetClientService::~NetClientService() {
  // An exception that left a destructor would end the program, so a failed disconnect is only
  // logged.
  TryAndLog([this] { Disconnect(); });
}

void NetClientService::Connect(const std::string& url) {
  // The subscriptions are made once and outlast Disconnect; adding them at each Connect would
  // raise every event twice after a reconnection.
  if (!m_listener) ListenToClient();
  if (!m_sendQueue) {
    m_sendQueue.emplace([client = m_client](const SendArgs& item) { SendQueueHandler(*client, item); },
                        [client = m_client](const std::exception& failure) {
                          Logger::LogException(failure);
                          client->Disconnect();  // nothing more can be sent, so the link must not count as up
                        });
  }
  DoConnect(url);
}

void NetClientService::DoConnect(const std::string& url) {
  const GatewayUrl gateway = GatewayUrl::Parse(url);
  m_client->Connect(gateway.Host, gateway.Port);
}

void NetClientService::Disconnect() {
  // The queue must drain while the transport is still open, or the waiting items would meet a
  // closed link.
  if (m_sendQueue) m_sendQueue->WaitComplete();
  m_sendQueue.reset();
  m_client->Disconnect();
}

bool NetClientService::Send(const RecordTable& type, const void* message) {
  // Serializing before the post means that the queue never holds the caller's message pointer,
  // which need not stay valid after Send returns.
  return Connected() && m_sendQueue && m_sendQueue->Post({&type, NetMessageSerializer::Serialize(type, message)});
}

bool NetClientService::Send(ByteSpan package) {
  return Connected() && m_sendQueue && m_sendQueue->Post({nullptr, ToArrayByPool(package)});
}

void NetClientService::SendQueueHandler(INetClient& client, const SendArgs& item) {
  const auto send = [&](ByteSpan bytes) { return client.Send(bytes); };
  // A typed message is framed by ToBytes, which passes the result to the same send function; a
  // ready package goes there directly, so it is not framed twice.
  item.MessageType ? NetPackage::ToBytes(*item.MessageType, item.Bytes.Span(), 0, true, send) : send(item.Bytes.Span());
}

void NetClientService::ListenToClient() {
  m_listener = New<Object>();
  const auto relay = [this](Event<INetClient&>& reported, Event<INetClientService&>& raised) {
    reported.Add(m_listener.Get(), [raise = Action(Bind(this, [this, &raised] { raised(*this); }))] {
      MessageLooper::Instance().Post(raise);
    });
  };  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the client's event owns the handler, and frees it
  relay(m_client->OnConnected, OnConnected);
  relay(m_client->OnDisconnected, OnDisconnected);
  relay(m_client->OnConnectFail, OnConnectFail);

  const auto handlePackage = Bind(this, [this](const NetPackage& package) { OnHandlePackage(*this, package); });
  m_client->OnReceive.Add(m_listener.Get(), [handlePackage](INetClient& client, ByteSpan bytes) {
    std::string failure;
    if (auto package = NetPackage::FromBytes(bytes, true, &failure)) {
      // The decoded package moves into shared storage, because it must outlive this callback until
      // the main thread handles it.
      MessageLooper::Instance().Post(
          [handle = handlePackage, held = New<NetPackage>(std::move(*package))]() mutable { handle(*held); });
      return;
    }
    // A gateway that speaks something else is no fault of ours. Once left, it delivers nothing more, so this is said
    // once for each connection.
    const IPEndPoint gateway = client.RemoteEndPoint();
    Logger::LogWarning("Left the gateway {0}:{1}, which sent what is no package: {2}", gateway.Address, gateway.Port,
                       failure);
    client.Disconnect();
  });
}

}  // namespace network
