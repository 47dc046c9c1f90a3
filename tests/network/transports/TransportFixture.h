#pragma once

#include <gmock/gmock.h>

#include <unistd.h>

#include <condition_variable>
#include <fstream>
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
  void Clear() {
    const std::lock_guard guard(m_lock);
    m_items.clear();
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::vector<T> m_items;
};

// Records what one client and one server report. Every test must leave no pooled buffer out.
struct TransportFixture : testing::Test {
  void TearDown() override {
    client.Reset();
    server.Reset();
    // A write that was cut short returns its buffer a moment after the connection has ended.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Rented() != rentedBefore && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(Rented(), rentedBefore);
  }

  void Serve(Shared<INetServer> made) {
    server = std::move(made);
    server->OnAddConnection.Add(&serverOwner, [this](const Shared<INetConnection>& peer) {
      peer->OnReceive.Add(&serverOwner, [this](ByteSpan bytes) { serverReceived.Push(std::string(AsText(bytes))); });
      peer->OnDisconnected.Add(&serverOwner, [this] { serverEvents.Push("disconnected"); });
      serverEvents.Push("added");
      peers.Push(peer);
    });
    server->OnRemoveConnection.Add(&serverOwner, [this] { serverEvents.Push("removed"); });
    server->Start(Loopback, 0);
  }

  void Watch(Shared<INetClient> made) {
    client = std::move(made);
    client->OnConnected.Add(&owner, [this] { clientEvents.Push("connected"); });
    client->OnConnectFail.Add(&owner, [this] { clientEvents.Push("failed"); });
    client->OnDisconnected.Add(&owner, [this] { clientEvents.Push("disconnected"); });
    client->OnReceive.Add(&owner, [this](ByteSpan bytes) { clientReceived.Push(std::string(AsText(bytes))); });
  }

  // Returns the server's end.
  Shared<INetConnection> Connect() {
    client->Connect(Loopback, Port());
    EXPECT_THAT(clientEvents.Await(1), testing::ElementsAre("connected"));
    return peers.Await(1).at(0);
  }

  struct Flood {
    int32_t Sent = 0;            // before the first refusal
    int64_t MostRented = 0;      // the pool's bytes out meanwhile
    int64_t ResidentGrowth = 0;  // of this process, in bytes
  };
  // Sends `size` bytes at a time to a peer that reads nothing, until the connection refuses them or `most` have gone.
  static Flood SendUntilRefused(INetConnection& connection, size_t size, int32_t most) {
    const int64_t residentBefore = Resident();
    Flood flood;
    const Bytes message(size, 0x5A);
    for (; flood.Sent < most && connection.Send(message); ++flood.Sent)
      flood.MostRented = std::max(flood.MostRented, ByteArrayPool::Instance().RentSize());
    flood.ResidentGrowth = Resident() - residentBefore;
    return flood;
  }
  static int64_t Resident() {
    int64_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
  }

  int32_t Port() const { return server->LocalEndPoint().Port; }
  static int32_t Rented() { return ByteArrayPool::Instance().RentCount(); }

  const int32_t rentedBefore = Rented();
  support::LogCapture log;
  Object owner;
  Object serverOwner;
  Inbox<std::string> clientEvents, serverEvents, clientReceived, serverReceived;
  Inbox<Shared<INetConnection>> peers;
  Shared<INetServer> server;
  Shared<INetClient> client;
};

}  // namespace network
