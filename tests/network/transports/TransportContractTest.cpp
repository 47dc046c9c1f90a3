/*
 * Runs one set of tests over three pairs of client and server, so that each pair must show the
 * same behaviour at the interfaces. Each test starts with a listening server and a client that is
 * not yet connected, both wired to the fixture's inboxes. Handlers push into those inboxes from
 * other threads, and the test's thread waits on them by count. Counts are cumulative, since an
 * inbox keeps what it has already returned.
 */
#include <random>

#include "network/transports/TransportFixture.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetClient.h"
#include "network/transports/ws/WsNetServer.h"

namespace network {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The makers build a new object at each call, which lets a test have a second client or server
// beside the fixture's. The limits are per direction because they can differ: the Ws row allows
// 4095 bytes up and 4194303 down.
struct Transport {
  const char* Name;
  Shared<INetClient> (*MakeClient)();
  Shared<INetServer> (*MakeServer)();
  size_t LargestUp;
  size_t LargestDown;
};

template <class client, class server>
Transport Describe(const char* name, size_t largestUp, size_t largestDown) {
  // Neither lambda captures anything, so both convert to the plain function pointers that the
  // struct holds.
  return {name, [] { return Shared<INetClient>(New<client>()); }, [] { return Shared<INetServer>(New<server>()); },
          largestUp, largestDown};
}

// Sizes around a KCP segment, the limit itself, and a run of small ones behind it.
std::vector<std::string> MessagesUpTo(size_t largest) {
  // For a largest of 88055 the sizes are 1, 1367, 1368, 88055 and 88054, then 295 times 40. The
  // generator keeps its default seed, so a failing run repeats with the same bytes.
  std::vector<size_t> sizes{1, 1367, 1368, largest, largest - 1};
  sizes.resize(300, 40);
  std::minstd_rand random;
  std::vector<std::string> messages;
  for (const size_t size : sizes) std::ranges::generate(messages.emplace_back(size, 0), std::ref(random));
  return messages;
}

struct TransportContract : TransportFixture, testing::WithParamInterface<Transport> {
  void SetUp() override {
    Serve(GetParam().MakeServer());
    Watch(GetParam().MakeClient());
  }
};

INSTANTIATE_TEST_SUITE_P(, TransportContract,
                         testing::Values(Describe<TcpNetClient, TcpNetServer>("Tcp", 2'097'152, 2'097'152),
                                         Describe<KcpNetClient, KcpNetServer>("Kcp", 88'055, 88'055),
                                         Describe<WsNetClient, WsNetServer>("Ws", 4095, 4'194'303)),
                         [](const auto& info) { return info.param.Name; });

TEST_P(TransportContract, MessagesUpToTheLimitArriveWholeAndInOrder) {
  const auto peer = Connect();
  EXPECT_EQ(client->RemoteEndPoint(), server->LocalEndPoint());
  EXPECT_EQ(client->LocalEndPoint(), peer->RemoteEndPoint());

  const auto up = MessagesUpTo(GetParam().LargestUp);
  const auto down = MessagesUpTo(GetParam().LargestDown);
  for (const std::string& message : up) ASSERT_TRUE(client->Send(AsBytes(message)));
  for (const std::string& message : down) ASSERT_TRUE(peer->Send(AsBytes(message)));
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of random bytes.
  EXPECT_TRUE(serverReceived.Await(up.size()) == up);
  EXPECT_TRUE(clientReceived.Await(down.size()) == down);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_P(TransportContract, DisconnectSendsWhatIsQueuedAndIsReportedOnce) {
  EXPECT_FALSE(client->Send(AsBytes("early")));
  client->Connect(Loopback, Port());
  Connect();  // the second call does nothing
  client->Send(AsBytes("last words"));
  client->Disconnect();
  client->Disconnect();

  // `Now` does not wait, so both events must have been reported by the time `Disconnect` returns,
  // and the second call must add none.
  EXPECT_THAT(clientEvents.Now(), ElementsAre("connected", "disconnected"));
  EXPECT_FALSE(client->Connected() || client->Send(AsBytes("late")));
  EXPECT_THAT(serverEvents.Await(3), UnorderedElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(serverReceived.Now(), ElementsAre("last words"));

  client->Connect(Loopback, Port());
  EXPECT_THAT(clientEvents.Await(3), ElementsAre("connected", "disconnected", "connected"));
}

TEST_P(TransportContract, StopEndsEveryConnection) {
  const auto peer = Connect();
  peer->Send(AsBytes("closing time"));
  server->Stop();

  // Read without waiting: `Stop` has to report the end of its connections before it returns.
  EXPECT_THAT(serverEvents.Now(), UnorderedElementsAre("added", "disconnected", "removed"));
  EXPECT_FALSE(peer->Connected() || peer->Send(AsBytes("late")));
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("connected", "disconnected"));
  // No wait is needed here, as the message must reach the client before its "disconnected" does.
  EXPECT_THAT(clientReceived.Now(), ElementsAre("closing time"));
}

TEST_P(TransportContract, AFailedBindLeavesTheServerStopped) {
  const auto second = GetParam().MakeServer();
  EXPECT_ANY_THROW(second->Start(Loopback, Port()));
  // The first port is taken by the fixture's server, and this one is above 65535. After both
  // failures the same object must still be able to start.
  EXPECT_ANY_THROW(second->Start(Loopback, 70'000));
  EXPECT_EQ(second->LocalEndPoint(), IPEndPoint());
  second->Start(Loopback, 0);
  EXPECT_NE(second->LocalEndPoint().Port, 0);
}

TEST_P(TransportContract, AFailingHandlerEndsTheConnection) {
  // `Watch` added its recording handler first, so "first" is recorded although this one throws;
  // "second" must then never be delivered.
  client->OnReceive.Add(&owner, [] { throw std::runtime_error("Choked"); });
  const auto peer = Connect();
  peer->Send(AsBytes("first"));
  peer->Send(AsBytes("second"));
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("connected", "disconnected"));
  EXPECT_THAT(clientReceived.Now(), ElementsAre("first"));
}

TEST_P(TransportContract, HandlersMayDestroyTheClientAndStopTheServer) {
  auto client = GetParam().MakeClient();
  Inbox<bool> destroyed;
  client->OnConnected.Add(&owner, [&] {
    // Without this wait the handler could destroy the client while `Connect` is still running on
    // it. The `false` pushed below lets it go on, and the `true` tells that the client is gone.
    destroyed.Await(1);  // until `Connect` has returned
    client->Send(AsBytes("gone"));
    client.Reset();
    destroyed.Push(true);
  });
  // The fixture has already started the server, so it is stopped while the handler is added, then
  // started on a port that `Port()` must read afresh.
  server->Stop();
  server->OnRemoveConnection.Add(&serverOwner, [this](INetServer& server) {
    server.Stop();
    serverEvents.Push("stopped");
  });
  server->Start(Loopback, 0);
  client->Connect(Loopback, Port());
  destroyed.Push(false);

  ASSERT_THAT(destroyed.Await(2), ElementsAre(false, true));
  EXPECT_THAT(serverEvents.Await(4), UnorderedElementsAre("added", "disconnected", "removed", "stopped"));
  EXPECT_THAT(serverReceived.Now(), ElementsAre("gone"));
  EXPECT_EQ(server->LocalEndPoint(), IPEndPoint());
}

// As a server at its end: the one that held it drops it from a handler, on the transport's own thread.
TEST_P(TransportContract, AHandlerMayLetGoOfTheServersLastHolder) {
  Inbox<bool> released;
  server->OnAddConnection.Add(&serverOwner, [&](const Shared<INetConnection>& peer) {
    peer->OnDisconnected.Add(&serverOwner, [&] {
      server.Reset();
      // Pushed only after `Reset` has returned, so the test's thread does not touch `server` in
      // `TearDown` while the handler is still clearing it.
      released.Push(true);
    });
  });
  Connect();
  client->Disconnect();
  EXPECT_THAT(released.Await(1), ElementsAre(true));
}

TEST_P(TransportContract, RacingSendsAndTeardownsEndEachAttemptOnce) {
  // The two remainders combine over six rounds: 0 stops the server during the connect, 3 tears
  // down during it with the server left running, 2 and 4 stop it once connected, 1 and 5 only
  // disconnect.
  for (size_t round = 0; round < 60; ++round) {
    const auto client = GetParam().MakeClient();
    Inbox<bool> connected, ended;
    client->OnConnected.Add(&owner, [&] { connected.Push(true); });
    client->OnDisconnected.Add(&owner, [&] { ended.Push(true); });
    client->Connect(Loopback, Port());
    if (round % 3 != 0) connected.Await(1);  // the others are torn down while they connect
    {
      // The threads join at the end of this block, so no send or teardown is still running when
      // the ends are counted.
      const std::jthread sender([&] {
        for (int i = 0; i < 50; ++i) client->Send(AsBytes("racing"));
      });
      const std::jthread closer([&] { client->Disconnect(); });
      const std::jthread stopper([&] {
        if (round % 2 == 0) server->Stop();
      });
      const auto begun = std::chrono::steady_clock::now();
      client->Disconnect();
      EXPECT_LT(std::chrono::steady_clock::now() - begun, StreamLink::DrainTimeout)
          << "waited for a peer that had gone";
    }
    ASSERT_EQ(ended.Now().size(), 1U);
    // Odd rounds come here with the server still running, so `Start` must accept that too.
    server->Start(Loopback, 0);
  }
}

}  // namespace
}  // namespace network
