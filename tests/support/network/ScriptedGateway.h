#pragma once

#include "network/service/NetClientServiceManager.h"
#include "network/service/NetMessageSerializer.h"

namespace support {

// Plays the server's end of `NetClientServiceManager`, without a socket or a thread. While it lives the manager is
// started and connected. Messages go through their real wire form in both directions.
class ScriptedGateway {
 public:
  ScriptedGateway();
  ScriptedGateway(const ScriptedGateway&) = delete;
  ScriptedGateway& operator=(const ScriptedGateway&) = delete;
  ~ScriptedGateway();

  // Hands the message to its handler, then runs what that posted.
  template <class T>
  void Deliver(const T& message) {
    Deliver(common::TableOf<T>(), network::NetMessageSerializer::Serialize(message).Span());
  }
  void Deliver(const common::RecordTable& type, common::ByteSpan body);

  // The messages of one type that the client has sent, oldest first.
  template <class T>
  std::vector<T> Sent() const {
    std::vector<T> messages;
    for (const network::NetPackage& package : SentPackages()) {
      if (package.MessageType() == &common::TableOf<T>()) messages.push_back(package.GetMessage<T>());
    }
    return messages;
  }
  // Throws when none was sent.
  template <class T>
  T LastSent() const {
    const auto messages = Sent<T>();
    return messages.at(messages.size() - 1);
  }
  std::vector<std::string> SentNames() const;
  void ForgetSent();

  void Drop();
  void Reconnect();

 private:
  static const std::vector<network::NetPackage>& SentPackages();
};

}  // namespace support
