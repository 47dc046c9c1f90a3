#pragma once

#include "common/async/SingleConsumerQueue.h"
#include "network/service/INetClientService.h"
#include "network/transports/INetClient.h"

namespace network {

// The service over a real transport. It keeps other threads away from the game: messages are framed and encrypted on
// its send queue's thread, and whatever the transport reports is posted to the main thread.
class NetClientService : public INetClientService {
 public:
  ~NetClientService() override;

  bool Connected() const final { return m_client->Connected(); }
  void Connect(const std::string& url) final;
  void Disconnect() final;
  bool Send(const RecordTable& type, const void* message) final;
  bool Send(ByteSpan package) final;

 protected:
  explicit NetClientService(Shared<INetClient> client);

  // Connects the transport to the URL's host and port.
  virtual void DoConnect(const std::string& url);

 private:
  struct SendArgs {
    const RecordTable* MessageType;  // null for bytes that form a package already
    PooledBytes Bytes;
  };

  void ListenToClient();
  static void SendQueueHandler(INetClient& client, const SendArgs& item);

  Shared<INetClient> m_client;
  // Owns the subscriptions to the transport, whose threads must never keep this service itself alive.
  Shared<Object> m_listener;
  std::optional<SingleConsumerQueue<SendArgs>> m_sendQueue;
};

}  // namespace network
