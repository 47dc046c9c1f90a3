#pragma once

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/pools/ByteArrayPool.h"
#include "network/transports/INetClient.h"
#include "network/transports/INetServer.h"
#include "support/common/LogCapture.h"

namespace network {

inline constexpr const char* Loopback = "127.0.0.1";
inline constexpr std::chrono::seconds Patience{20};

// What other threads report, for the test's thread to wait for.
template <class T>
class Inbox {
 public:
  void Push(T item) {
    const std::lock_guard guard(m_lock);
    m_items.push_back(std::move(item));
    m_changed.notify_all();
  }

  // Everything so far, once that is at least `count` items; fewer when patience runs out.
  std::vector<T> Await(size_t count) {
    std::unique_lock lock(m_lock);
    m_changed.wait_for(lock, Patience, [&] { return m_items.size() >= count; });
    return m_items;
  }
  std::vector<T> Now() { return Await(0); }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<T> m_items;
};

// Records what one client and one server report. Every test must leave no pooled buffer out.
struct TransportFixture : testing::Test {
  void TearDown() override {
    Client.Reset();
    Server.Reset();
    // A write that was cut short returns its buffer a moment after the connection has ended.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Rented() != RentedBefore && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(Rented(), RentedBefore);
  }

  void Serve(Shared<INetServer> server) {
    Server = std::move(server);
    Server->OnAddConnection.Add(&ServerOwner, [this](const Shared<INetConnection>& peer) {
      peer->OnReceive.Add(&ServerOwner, [this](ByteSpan bytes) { ServerReceived.Push(std::string(AsText(bytes))); });
      peer->OnDisconnected.Add(&ServerOwner, [this] { ServerEvents.Push("disconnected"); });
      ServerEvents.Push("added");
      Peers.Push(peer);
    });
    Server->OnRemoveConnection.Add(&ServerOwner, [this] { ServerEvents.Push("removed"); });
    Server->Start(Loopback, 0);
  }

  void Watch(Shared<INetClient> client) {
    Client = std::move(client);
    Client->OnConnected.Add(&Owner, [this] { ClientEvents.Push("connected"); });
    Client->OnConnectFail.Add(&Owner, [this] { ClientEvents.Push("failed"); });
    Client->OnDisconnected.Add(&Owner, [this] { ClientEvents.Push("disconnected"); });
    Client->OnReceive.Add(&Owner, [this](ByteSpan bytes) { ClientReceived.Push(std::string(AsText(bytes))); });
  }

  // Returns the server's end.
  Shared<INetConnection> Connect() {
    Client->Connect(Loopback, Port());
    EXPECT_THAT(ClientEvents.Await(1), testing::ElementsAre("connected"));
    return Peers.Await(1).at(0);
  }

  int32_t Port() const { return Server->LocalEndPoint().Port; }
  static int32_t Rented() { return ByteArrayPool::Instance().RentCount(); }

  const int32_t RentedBefore = Rented();
  support::LogCapture Log;
  Object Owner;
  Object ServerOwner;
  Inbox<std::string> ClientEvents, ServerEvents, ClientReceived, ServerReceived;
  Inbox<Shared<INetConnection>> Peers;
  Shared<INetServer> Server;
  Shared<INetClient> Client;
};

}  // namespace network
