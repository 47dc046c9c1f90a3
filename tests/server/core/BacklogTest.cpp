// A gateway of this process over each transport, and peers that send faster than the main thread serves: here the
// main thread serves nothing until the test lets it.

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <thread>

#include "common/async/MessageLooper.h"
#include "common/core/time/Clock.h"
#include "common/records/Describe.h"
#include "models/player/Player.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/service/NetPackage.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetClient.h"
#include "network/transports/ws/WsNetServer.h"
#include "network/web/RawPeer.h"
#include "server/core/Feature.h"
#include "server/core/Gateway.h"
#include "server/core/Store.h"
#include "support/common/Folders.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"

namespace server {

struct TallyMsg {
  int32_t From{};
  int32_t Takes{};  // milliseconds of the main thread, on a frozen clock
};
struct TallyEnterMsg {};
struct TallyWordMsg {
  int32_t From{};
};
MESSAGE(65021, TallyMsg, From, Takes);
MESSAGE(65022, TallyEnterMsg);
MESSAGE(65023, TallyWordMsg, From);

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Counts what each peer sent, as the main thread serves it, and what each player said in the game, and lets a session
// enter the game.
class Tallies : public Feature<Tallies> {
 public:
  void Start() {
    Handle(&Tallies::Count);
    Handle(&Tallies::Enter);
    Handle(&Tallies::Say);
  }
  std::map<int32_t, int32_t> Counted, Said;
  std::vector<int32_t> Order;  // whose each was

 private:
  void Count(Session&, const TallyMsg& tally) {
    if (tally.Takes > 0) Clock::Advance(TimeSpan::FromMilliseconds(tally.Takes));
    ++Counted[tally.From];
    Order.push_back(tally.From);
  }
  void Say(Player&, const TallyWordMsg& word) { ++Said[word.From]; }
  void Enter(Session& session, const TallyEnterMsg&) { Sessions::Instance().Enter(session, New<models::Player>()); }
};

// One peer, whose events come on the transport's thread: the test's thread waits for them without serving anything.
struct Peer {
  explicit Peer(Shared<INetClient> made) : client(std::move(made)) {
    client->OnConnected.Add(&owner, [this] { Change([this] { connected = true; }); });
    client->OnDisconnected.Add(&owner, [this] { Change([this] { ended = true; }); });
  }
  ~Peer() { client->Disconnect(); }

  void Change(const std::function<void()>& change) {
    const std::lock_guard guard(lock);
    change();
    changed.notify_all();
  }
  bool Await(const bool& what) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, 20s, [&] { return what; });
  }
  template <class Message>
  void Send(const Message& message, int32_t copies = 1) {
    const PooledBytes body = NetMessageSerializer::Serialize(message);
    for (int32_t i = 0; i < copies; ++i)
      NetPackage::ToBytes(TableOf<Message>(), body.Span(), 0, true,
                          [&](ByteSpan frame) { return client->Send(frame); });
  }
  bool Ended() {
    const std::lock_guard guard(lock);
    return ended;
  }

  Object owner;
  Shared<INetClient> client;
  std::mutex lock;
  std::condition_variable changed;
  bool connected = false, ended = false;
};

class Backlog : public testing::TestWithParam<std::string> {
 protected:
  Backlog() {
    Store::Instance().Open(folder.Path() / "server.db");
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    NetMessageManager::Instance().Start();
    [[maybe_unused]] static const bool started = (Tallies::Instance().Start(), true);
    Tallies::Instance().Counted.clear();
    Tallies::Instance().Said.clear();
    Tallies::Instance().Order.clear();
  }
  ~Backlog() override {
    peers.clear();
    gateway.Reset();
    MessageLooper::Instance().RunOnce();
    Store::Instance().Close();
  }

  void Serve(const GatewayTuning& tuning) {
    const std::string& scheme = GetParam();
    Shared<INetServer> transport;
    if (scheme == "tcp") transport = New<network::TcpNetServer>();
    if (scheme == "kcp") transport = New<network::KcpNetServer>();
    if (scheme == "ws") transport = New<network::WsNetServer>();
    gateway = New<Gateway>(scheme, transport, tuning);
    gateway->Start(0);
  }
  Peer& Connect() {
    const std::string& scheme = GetParam();
    Shared<INetClient> client;
    if (scheme == "tcp") client = New<network::TcpNetClient>();
    if (scheme == "kcp") client = New<network::KcpNetClient>();
    if (scheme == "ws") client = New<network::WsNetClient>();
    Peer& peer = *peers.emplace_back(std::make_unique<Peer>(client));
    peer.client->Connect("127.0.0.1", gateway->Port());
    EXPECT_TRUE(peer.Await(peer.connected));
    return peer;
  }
  // Lets the main thread serve what waits, and enter the game for the peer.
  void Enter(Peer& peer, int32_t from) {
    peer.Send(TallyEnterMsg{});
    peer.Send(TallyMsg{from});
    support::RunUntil([&] { return Tallies::Instance().Counted[from] == 1; }, "the entry");
  }
  static int32_t Counted(int32_t from) { return Tallies::Instance().Counted[from]; }
  static int32_t Said(int32_t from) { return Tallies::Instance().Said[from]; }
  // Lets the main thread serve, the clock passing each second of budgets in turn.
  static void ServeSeconds(int32_t seconds) {
    for (int32_t second = 0; second <= seconds; ++second) {
      for (int32_t i = 0; i < 100; ++i) MessageLooper::Instance().RunOnce();
      Clock::Advance(TimeSpan::FromSeconds(1));
    }
  }

  support::TemporaryFolder folder;
  support::LogCapture log;
  Shared<Gateway> gateway;
  std::vector<std::unique_ptr<Peer>> peers;
};

// 1,000 small packages are about 270 kB of work for the main thread, which serves none meanwhile: the peer is dropped
// once it has its share waiting, with one warning, and nothing of what waited is served.
TEST_P(Backlog, APeerThatSendsFasterThanTheGameServesIsDroppedPastItsShare) {
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10});
  Peer& flooder = Connect();
  flooder.Send(TallyMsg{1}, 1000);
  EXPECT_TRUE(flooder.Await(flooder.ended));
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(Counted(1), 0);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("more than the 16384 that it may")));
}

// Once in the game a peer may have more waiting: here about 1,900 packages.
TEST_P(Backlog, APeerInTheGameHasALargerShare) {
  Serve({.WaitingBytes = 512 << 10, .UnenteredWaitingBytes = 16 << 10});
  Peer& player = Connect();
  Enter(player, 1);
  player.Send(TallyMsg{1}, 4000);
  EXPECT_TRUE(player.Await(player.ended));
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(Counted(1), 1);
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("more than the 524288 that it may")));
}

// While all together have too much waiting, each may have the smaller share, and a peer that has nothing waiting is
// served all the same.
TEST_P(Backlog, WhileAllHaveTooMuchWaitingEachHasTheSmallerShare) {
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10, .AllWaitingBytes = 256 << 10});
  Peer &first = Connect(), &second = Connect(), &stranger = Connect();
  Enter(first, 1);
  Enter(second, 2);
  first.Send(TallyMsg{1}, 2000);  // about 540 kB each, within a player's share
  second.Send(TallyMsg{2}, 2000);
  EXPECT_TRUE(first.Await(first.ended));
  EXPECT_TRUE(second.Await(second.ended));
  stranger.Send(TallyMsg{3});
  support::RunUntil([] { return Counted(3) == 1; }, "the stranger's package");
  MessageLooper::Instance().RunOnce();
  EXPECT_FALSE(stranger.Ended());
  EXPECT_EQ(Counted(1) + Counted(2), 2);
  EXPECT_THAT(log.Warnings(),
              ElementsAre(HasSubstr("while all have more than 262144"), HasSubstr("while all have more than 262144")));
}

// What the transports have handed the main thread so far, which serves none of it until the test lets it.
std::atomic<int32_t> posted = 0;

void AwaitPosts(int32_t count) {
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (posted < count && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
  ASSERT_GE(posted, count);
}

// 500 packages of one player wait for the main thread when another's one comes: it is served second, as the first's
// backlog is taken up one at a time, in turn with every other connection's.
TEST_P(Backlog, AConnectionsBacklogIsNeverAheadOfAnothersNextRequest) {
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10});
  Peer &flooder = Connect(), &player = Connect();
  Enter(flooder, 1);
  Enter(player, 2);
  Tallies::Instance().Order.clear();
  posted = 0;
  MessageLooper::Instance().SetWaker(+[] { ++posted; });
  flooder.Send(TallyMsg{1}, 500);
  AwaitPosts(500);
  player.Send(TallyMsg{2});
  AwaitPosts(501);
  MessageLooper::Instance().SetWaker(nullptr);
  support::RunUntil([] { return Counted(1) == 501; }, "the backlog");
  const std::vector<int32_t>& order = Tallies::Instance().Order;
  EXPECT_EQ(std::ranges::find(order, 2) - order.begin(), 1);
  EXPECT_TRUE(log.Warnings().empty());
}

// Past its budget a player's requests wait, in order, and are served as it comes back; another's are not held to it.
TEST_P(Backlog, ARequestPastItsBudgetWaitsForItsTime) {
  Clock::Freeze();
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10, .CostPerConnection = 10});
  Peer &flooder = Connect(), &player = Connect();
  Enter(flooder, 1);  // 2 of its 10
  flooder.Send(TallyMsg{1}, 30);
  // Its second's worth, and one more: 11 requests of cost 1.
  support::RunUntil([] { return Counted(1) == 10; }, "the first's second");
  Enter(player, 2);
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(Counted(1), 10);
  Clock::Advance(TimeSpan::FromSeconds(1));
  support::RunUntil([] { return Counted(1) == 20; }, "the first's next second");
  MessageLooper::Instance().RunOnce();
  EXPECT_EQ(Counted(1), 20);
  Clock::Advance(TimeSpan::FromSeconds(5));
  support::RunUntil([] { return Counted(1) == 31; }, "the rest");
  EXPECT_FALSE(flooder.Ended());
  Clock::Release();
}

// A request is charged the main thread's time that it took as it was served, not its kind's estimate: here 30 ms of
// the player's 100 ms a second each, where the estimate of 1 would let a hundred thousand go.
TEST_P(Backlog, ARequestIsChargedWhatItTook) {
  Clock::Freeze();
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10, .CostPerConnection = 100'000});
  Peer& player = Connect();
  Enter(player, 1);
  player.Send(TallyMsg{.From = 1, .Takes = 30}, 10);
  // Its second's worth, and one more.
  support::RunUntil([] { return Counted(1) == 5; }, "its second's worth");
  for (int32_t i = 0; i < 100; ++i) MessageLooper::Instance().RunOnce();
  EXPECT_EQ(Counted(1), 5);
  Clock::Advance(TimeSpan::FromSeconds(10));
  support::RunUntil([] { return Counted(1) == 9; }, "the next second's worth");
  Clock::Advance(TimeSpan::FromSeconds(1));
  support::RunUntil([] { return Counted(1) == 11; }, "the rest");
  Clock::Release();
}

// Ends the peers' connections, and waits until the transports have told the main thread of each.
void EndAll(const std::vector<Peer*>& leaving) {
  posted = 0;
  MessageLooper::Instance().SetWaker(+[] { ++posted; });
  for (Peer* leaver : leaving) leaver->client->Disconnect();
  AwaitPosts(static_cast<int32_t>(leaving.size()));
  MessageLooper::Instance().SetWaker(nullptr);
}

// What a player sent in the game before his connection ended is served still, in its turn and within his budget, as a
// client's last words before it closes (a report of its signing out) always were; nothing of a connection that had
// not entered is.
TEST_P(Backlog, AnEndedConnectionLeavesOnlyItsPlayersLastWords) {
  Clock::Freeze();
  Serve({.WaitingBytes = 1 << 20, .UnenteredWaitingBytes = 16 << 10, .CostPerConnection = 10});
  Peer &leaver = Connect(), &stranger = Connect();
  Enter(leaver, 1);  // 2 of its 11
  leaver.Send(TallyWordMsg{1}, 30);
  leaver.Send(TallyMsg{1}, 5);
  stranger.Send(TallyMsg{2}, 30);
  // A second's worth and one more: 11 requests of cost 1.
  support::RunUntil([] { return Said(1) == 9 && Counted(2) == 11; }, "the first second's");
  EndAll({&leaver, &stranger});
  ServeSeconds(5);
  EXPECT_EQ(Said(1), 30) << "the player's words, in their turn";
  EXPECT_EQ(Counted(1), 6) << "and what he asked of his session";
  EXPECT_EQ(Counted(2), 11) << "nothing of the stranger's after his end";
  Clock::Release();
}

// The sessions that ended with their players' words waiting are as many as an address may hold connections: past
// that, one ends at once with what it had waiting.
TEST_P(Backlog, EndedConnectionsThatWaitAreBoundedByAddress) {
  Clock::Freeze();
  Serve({.ConnectionsPerAddress = 2,
         .WaitingBytes = 1 << 20,
         .UnenteredWaitingBytes = 16 << 10,
         .CostPerConnection = 10});
  std::vector<Peer*> leavers;
  for (int32_t from = 1; from <= 3; ++from) {
    leavers.push_back(&Connect());
    Enter(*leavers.back(), from);
    leavers.back()->Send(TallyWordMsg{from}, 30);
  }
  support::RunUntil([] { return Said(1) == 9 && Said(2) == 9 && Said(3) == 9; }, "the first second's");
  EndAll(leavers);
  ServeSeconds(5);
  std::vector<int32_t> said = {Said(1), Said(2), Said(3)};
  std::ranges::sort(said);
  EXPECT_THAT(said, ElementsAre(9, 30, 30));
  Clock::Release();
}

INSTANTIATE_TEST_SUITE_P(Transports, Backlog, testing::Values("tcp", "kcp", "ws"));

// A WebSocket holds an unfinished message in a buffer of its own, of a fixed size; a TCP frame grows as it comes.
using UnfinishedFrame = Backlog;

template <class Message>
std::string Framed(const Message& message) {
  std::string framed;
  const PooledBytes body = NetMessageSerializer::Serialize(message);
  NetPackage::ToBytes(TableOf<Message>(), body.Span(), 0, true, [&](ByteSpan package) {
    framed = std::string(AsText(network::TcpNetProtocol::Frame(package).Span()));
    return true;
  });
  return framed;
}

// What a frame holds counts as it arrives: a stranger that announces the largest frame and never ends it is dropped
// once it holds a stranger's share, and a player at a player's share, long before the frame's time runs out.
TEST_P(UnfinishedFrame, HoldsNoMoreThanTheSendersShare) {
  Serve({.WaitingBytes = 256 << 10, .UnenteredWaitingBytes = 16 << 10});
  const network::RawPeer stranger(gateway->Port()), player(gateway->Port());
  player.Send(Framed(TallyEnterMsg{}) + Framed(TallyMsg{1}));
  support::RunUntil([] { return Counted(1) == 1; }, "the entry");
  const std::string largest("\0\0\x20\0", 4);  // 2 MiB

  stranger.Send(largest + std::string(12 << 10, 'x'));
  EXPECT_FALSE(stranger.Ends(200ms));
  stranger.Send(std::string(8 << 10, 'x'));
  EXPECT_TRUE(stranger.Ends(10s));
  player.Send(largest + std::string(200 << 10, 'x'));
  EXPECT_FALSE(player.Ends(200ms));
  player.Send(std::string(100 << 10, 'x'));
  EXPECT_TRUE(player.Ends(10s));
  EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("in a package not yet ended, more than the 16384 that it may"),
                                          HasSubstr("in a package not yet ended, more than the 262144 that it may")));
}

INSTANTIATE_TEST_SUITE_P(Tcp, UnfinishedFrame, testing::Values("tcp"));

}  // namespace
}  // namespace server
