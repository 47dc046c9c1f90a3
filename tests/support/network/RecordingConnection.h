#pragma once

#include <vector>

#include "network/service/NetMessageManager.h"
#include "network/service/NetPackage.h"
#include "network/transports/INetServer.h"

namespace support {

// A peer that is always there and keeps every message that the server sends it, for tests of the server's rules run
// in their own process.
class RecordingConnection : public network::INetConnection {
 public:
  bool Connected() const override { return true; }
  network::IPEndPoint RemoteEndPoint() const override { return {}; }
  network::IPEndPoint LocalEndPoint() const override { return {}; }
  void Disconnect() override {}
  bool Send(common::ByteSpan frame) override {
    m_received.push_back(network::NetPackage::FromBytes(frame, true).value());
    return true;
  }

  // The messages of that type, in the order they were sent.
  template <class T>
  std::vector<T> Received() const {
    std::vector<T> messages;
    for (const network::NetPackage& package : m_received) {
      if (package.MessageType() == &common::TableOf<T>()) messages.push_back(package.GetMessage<T>());
    }
    return messages;
  }

 private:
  std::vector<network::NetPackage> m_received;
};

}  // namespace support
