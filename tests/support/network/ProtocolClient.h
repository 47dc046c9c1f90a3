#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/INetClient.h"

namespace models {
class Player;
}  // namespace models

namespace support {

class ServerProcess;

// A bare client of the gateway's protocol, for testing the server and for playing a second player. It blocks in real
// time, and touches none of the real client's managers. Reading a `Player` needs the tables (`ShippedTables`).
class ProtocolClient : public common::Object {
 public:
  // Over the gateway of that scheme, "tcp", "kcp" or "wss".
  explicit ProtocolClient(const ServerProcess& server, const std::string& scheme = "tcp");
  ~ProtocolClient() override;

  // Registers the name unless it exists, signs in and enters; a new player is created with it and takes their role.
  // Returns the record as the server holds it then.
  common::Shared<models::Player> EnterAs(const std::string& name);
  int32_t UserId() const { return m_userId; }
  const std::string& Token() const { return m_token; }

  template <class T>
  void Send(const T& message) {
    Send(common::TableOf<T>(), network::NetMessageSerializer::Serialize(message).Span());
  }
  void Send(const common::RecordTable& type, common::ByteSpan body);

  // Takes the oldest unread message of that type that `matches`, leaving the others. Throws after 30 s without one.
  template <class T>
  T Await(std::function<bool(const T&)> matches = {}) {
    return Take([&](const network::NetPackage& package) {
             return package.MessageType() == &common::TableOf<T>() && (!matches || matches(package.GetMessage<T>()));
           })
        .template GetMessage<T>();
  }

  template <class Response, class Request>
  Response Ask(const Request& request) {
    Send(request);
    return Await<Response>();
  }

  // The oldest unread message, of whatever type: for a client that follows everything in order.
  network::NetPackage Next();
  std::vector<std::string> UnreadNames();
  void ForgetUnread();

  void Disconnect() { m_client->Disconnect(); }
  void AwaitDisconnection();

 private:
  network::NetPackage Take(common::FunctionRef<bool(const network::NetPackage&)> matches);
  void WaitUntil(std::unique_lock<std::mutex>& lock, common::FunctionRef<bool()> condition);
  void Change(common::FunctionRef<void()> change);

  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<network::NetPackage> m_unread;
  bool m_connected = false;
  bool m_ended = false;
  int32_t m_userId = 0;
  std::string m_token;
  common::Shared<network::INetClient> m_client;
};

}  // namespace support
