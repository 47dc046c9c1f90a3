#include <cerrno>
#include <deque>
#include <fstream>
#include <future>

#include "network/transports/TransportFixture.h"
#include "network/transports/link/NetThread.h"
#include "network/transports/link/StreamLink.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/web/RawPeer.h"

namespace network {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

using namespace std::chrono_literals;

struct TcpTransport : TransportFixture {
  void SetUp() override { Serve(New<TcpNetServer>(FrameTimeout)); }

  static constexpr std::chrono::milliseconds FrameTimeout = 1000ms;
  static constexpr size_t SendBuffer = 64 << 10;
};

int32_t LocalPort(const RawPeer& peer) {
  sockaddr_in local{};
  socklen_t size = sizeof local;
  getsockname(peer.Descriptor(), reinterpret_cast<sockaddr*>(&local), &size);
  return ntohs(local.sin_port);
}

// What the system holds to send on the server's end of the peer's connection, from its table of sockets; none once
// that end has gone.
std::optional<int64_t> ServerHolds(int32_t serverPort, const RawPeer& peer) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);
  for (unsigned local = 0, remote = 0, queued = 0; std::getline(table, line);) {
    // "  0: 0100007F:1F90 0100007F:D2A4 01 00000000:00000000 ...": the ends, the state, then the queues.
    if (std::sscanf(line.c_str(), "%*d: %*x:%x %*x:%x %*x %x", &local, &remote, &queued) == 3 &&
        static_cast<int32_t>(local) == serverPort && static_cast<int32_t>(remote) == LocalPort(peer))
      return queued;
  }
  return std::nullopt;
}

// The server's ends of the two peers, in their order.
std::pair<Shared<INetConnection>, Shared<INetConnection>> EndsOf(const std::vector<Shared<INetConnection>>& ends,
                                                                 const RawPeer& first) {
  const bool inOrder = ends.at(0)->RemoteEndPoint().Port == LocalPort(first);
  return {ends.at(inOrder ? 0 : 1), ends.at(inOrder ? 1 : 0)};
}

// Once what the system holds has stopped growing.
int64_t SettledHolding(int32_t serverPort, const RawPeer& peer) {
  int64_t last = -1;
  for (int same = 0; same < 5;) {
    std::this_thread::sleep_for(50ms);
    const int64_t now = ServerHolds(serverPort, peer).value_or(0);
    same = now == last ? same + 1 : 0;
    last = now;
  }
  return last;
}

TEST(TcpNetProtocol, FindsPayloadsWhereverTheStreamIsCut) {
  const ByteSpan stream = AsBytes("\3\0\0\0abc\1\0\0\0d\2\0\0\0e"sv);
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    TcpNetProtocol::Reader reader;
    std::vector<std::string> payloads;
    const auto keep = [&](ByteSpan payload) { payloads.emplace_back(AsText(payload)); };
    EXPECT_TRUE(reader.Feed(stream.first(cut), keep) && reader.Feed(stream.subspan(cut), keep));
    EXPECT_THAT(payloads, ElementsAre("abc", "d")) << cut;
  }
}

TEST_F(TcpTransport, SpeaksLengthPrefixesAndDropsAHalfFrame) {
  const RawPeer raw(Port());
  peers.Await(1).at(0)->Send(AsBytes("abc"));
  EXPECT_EQ(raw.Read(7), "\3\0\0\0abc"sv);

  raw.Send("\2\0\0\0hi\5\0\0\0ha"sv);
  raw.StopSending();
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(serverReceived.Now(), ElementsAre("hi"));
}

TEST_F(TcpTransport, ARefusedLengthEndsTheConnection) {
  size_t events = 0;
  for (const std::string_view prefix : {"\0\0\0\0"sv, "\1\0\x20\0"sv, "\xFF\xFF\xFF\xFF"sv}) {
    const RawPeer raw(Port());
    raw.Send(prefix);
    events += 3;
    EXPECT_EQ(serverEvents.Await(events).size(), events);
  }
  EXPECT_THAT(serverReceived.Now(), ElementsAre());
  EXPECT_EQ(log.Warnings().size(), 3U);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

// Each frame has its own time, from its first byte: a peer that finishes its frames in time may keep one under way for
// as long as it likes, and one that stalls, or trickles its bytes, is dropped with a warning.
TEST_F(TcpTransport, AFrameMustBeFinishedInTimeOnceBegun) {
  const RawPeer steady(Port());
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) {
    steady.Send(i == 0 ? "\2\0\0\0h"sv : "i\2\0\0\0h"sv);
    std::this_thread::sleep_for(FrameTimeout / 3);
  }
  steady.Send("i"sv);
  EXPECT_GT(std::chrono::steady_clock::now() - start, FrameTimeout);
  EXPECT_EQ(serverReceived.Await(5).size(), 5U);
  EXPECT_THAT(serverEvents.Now(), ElementsAre("added"));

  const RawPeer stalled(Port()), trickling(Port());
  stalled.Send("\5\0\0\0ab"sv);
  for (int i = 0; i < 5 && !trickling.Ends(FrameTimeout / 3); ++i) trickling.Send(i == 0 ? "\x09\0\0\0"sv : "x"sv);
  EXPECT_TRUE(stalled.Ends(FrameTimeout * 3));
  EXPECT_TRUE(trickling.Ends(FrameTimeout * 3));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("a frame took over 1000 ms"),
                                          testing::HasSubstr("a frame took over 1000 ms")));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

// The caller of `Disconnect` does not wait for a peer that has stopped reading: the link drains on its own thread, even
// once nobody else holds it, and gives up on the peer after its drain time.
TEST_F(TcpTransport, DisconnectDoesNotWaitForAPeerThatHasStoppedReading) {
  const RawPeer deaf(Port());
  Shared<INetConnection> peer = peers.Await(1).at(0);
  const Bytes megabyte(1 << 20);
  for (int i = 0; i < 32; ++i) peer->Send(megabyte);
  const auto asked = std::chrono::steady_clock::now();
  peer->Disconnect();
  EXPECT_THAT(serverEvents.Now(), ElementsAre("added"));
  peer.Reset();
  peers.Clear();
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "disconnected", "removed"));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, StreamLink::DrainTimeout);
}

// A peer that reads nothing may keep a few of its messages waiting and no more: then it is dropped, and what waited
// goes. The system's own buffers take some first.
TEST_F(TcpTransport, APeerThatCannotKeepUpIsDropped) {
  constexpr size_t Limit = 1 << 20, Size = 256 << 10;
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.QueueLimit = Limit}));
  const RawPeer deaf(Port());
  const Flood flood = SendUntilRefused(*peers.Await(1).at(0), Size, 400);
  EXPECT_LT(flood.Sent, 400);
  EXPECT_LT(flood.MostRented, Limit + 3 * Size);
  EXPECT_LT(flood.ResidentGrowth, 48 << 20);
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it cannot keep up, with")));
}

// The system holds no more for a peer that offers a small window and never reads than the send buffer that the server
// sets, where its own would grow to megabytes; the rest waits in the link, and counts against it.
TEST_F(TcpTransport, TheSystemHoldsNoMoreThanTheSendBufferForAPeerThatDoesNotRead) {
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.SendBuffer = SendBuffer}));
  const RawPeer deaf(Port(), nullptr, 2048);
  const Shared<INetConnection> peer = peers.Await(1).at(0);
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(peer->Send(Bytes(128 << 10)));
  const int64_t held = SettledHolding(Port(), deaf);
  EXPECT_GT(held, 0);
  EXPECT_LE(held, 2 * SendBuffer + (16 << 10));
}

// While something waits, a reader takes it at the slowest rate or faster, less what the system may hold for him: one
// who reads nothing is reset, so that the system keeps nothing of his connection, and one who reads all is kept.
TEST_F(TcpTransport, AReaderWhoFallsBehindIsReset) {
  constexpr size_t Rate = 64 << 10;  // so that the slack of one send buffer lasts a second
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.SendBuffer = SendBuffer, .SlowestReader = Rate}));
  const RawPeer reader(Port()), deaf(Port(), nullptr, 2048);
  const auto [readersEnd, deafEnd] = EndsOf(peers.Await(2), reader);
  constexpr size_t Size = 128 << 10, Count = 8;
  for (size_t i = 0; i < Count; ++i) {
    EXPECT_TRUE(readersEnd->Send(Bytes(Size)));
    EXPECT_TRUE(deafEnd->Send(Bytes(Size)));
  }
  EXPECT_EQ(reader.Read(Count * (Size + 4)).size(), Count * (Size + 4));

  EXPECT_THAT(serverEvents.Await(4), ElementsAre("added", "added", "disconnected", "removed"));
  // What had arrived before the reset is still read, then the reset.
  char unread[4096];
  while (recv(deaf.Descriptor(), unread, sizeof unread, MSG_DONTWAIT) > 0) {
  }
  EXPECT_EQ(errno, ECONNRESET);
  EXPECT_EQ(ServerHolds(Port(), deaf), std::nullopt);
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it reads less than 65536 bytes a second")));
  EXPECT_TRUE(readersEnd->Send(AsBytes("still here")));
  EXPECT_EQ(reader.Read(14).substr(4), "still here");
}

// Past the bound in all, which another transport's backlog has spent, a connection that keeps more than its crowded
// share is reset long before its own bound, while one that reads what it is sent is refused nothing; what they counted
// leaves the budget with them.
TEST_F(TcpTransport, TheBoundInAllResetsThoseWhoSpendItAndNoReader) {
  constexpr size_t InAll = 1 << 20, Crowded = 64 << 10, Size = 32 << 10;
  const auto budget = std::make_shared<SendBudget>(SendBudget::Limits{.InAll = InAll, .Crowded = Crowded});
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.QueueLimit = 4 << 20, .InAll = budget, .SendBuffer = SendBuffer}));
  const RawPeer reader(Port()), deaf(Port(), nullptr, 2048);
  const auto [readersEnd, deafEnd] = EndsOf(peers.Await(2), reader);
  ASSERT_TRUE(budget->Take(0, 2 * InAll, 0));

  const Flood flood = SendUntilRefused(*deafEnd, Size, 400);
  EXPECT_LT(flood.Sent, static_cast<int32_t>((2 * SendBuffer + Crowded) / Size) + 4);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(readersEnd->Send(Bytes(Size))) << i;
    EXPECT_EQ(reader.Read(Size + 4).size(), Size + 4);
  }

  EXPECT_THAT(serverEvents.Await(4), ElementsAre("added", "added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("bytes to be sent, while all connections have")));
  budget->Give(2 * InAll);
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (budget->InAll() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(budget->InAll(), 0U);
}

// While all are over (and within twice their bound), what waits for a reader only because the transport's thread has
// not yet written it is the server's doing: held here, that thread writes nothing, and the reader, whose system holds
// nothing for him, keeps far more than his crowded share waiting, and then reads it all. A peer who does not read is
// behind once the system holds what it may for him, and goes at his next message past his crowded share.
TEST_F(TcpTransport, TheBoundInAllDropsNoReaderForWhatTheServerHasNotYetWritten) {
  constexpr size_t InAll = 1 << 20, Crowded = 64 << 10, Size = 32 << 10, Messages = 8;
  const auto budget = std::make_shared<SendBudget>(SendBudget::Limits{.InAll = InAll, .Crowded = Crowded});
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.QueueLimit = 4 << 20, .InAll = budget, .SendBuffer = SendBuffer}));
  const RawPeer reader(Port()), deaf(Port(), nullptr, 2048);
  const auto [readersEnd, deafEnd] = EndsOf(peers.Await(2), reader);
  ASSERT_TRUE(budget->Take(0, InAll + 1, 0));
  std::promise<void> sent;
  NetThread::Post([waiting = sent.get_future().share()] { waiting.wait(); });
  for (size_t i = 0; i < Messages; ++i) EXPECT_TRUE(readersEnd->Send(Bytes(Size))) << i;
  sent.set_value();
  for (size_t i = 0; i < Messages; ++i) EXPECT_EQ(reader.Read(Size + 4).size(), Size + 4) << i;
  EXPECT_THAT(log.Warnings(), testing::IsEmpty());

  for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(deafEnd->Send(Bytes(Size))) << i;
  EXPECT_GE(SettledHolding(Port(), deaf), static_cast<int64_t>(SendBuffer / 2));
  EXPECT_LE(SendUntilRefused(*deafEnd, Size, 400).Sent, static_cast<int32_t>(Crowded / Size) + 1);
  EXPECT_THAT(serverEvents.Await(4), ElementsAre("added", "added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("bytes to be sent, while all connections have")));
  budget->Give(InAll + 1);
}

// While all are over, the connection that gives way is the one that holds the most of what waits, not the one that
// happens to be sent to next: here a player whose reader is behind for the moment is sent to past his crowded share
// beside a deaf peer who holds far more, the transport's thread held so that nothing more is written. The deaf peer
// goes, without a message of his own; the player is refused nothing and reads it all.
TEST_F(TcpTransport, TheBoundInAllLetsTheLargestShareGiveWay) {
  constexpr size_t InAll = 1 << 20, Crowded = 64 << 10, Size = 32 << 10;
  const auto budget = std::make_shared<SendBudget>(SendBudget::Limits{.InAll = InAll, .Crowded = Crowded});
  Serve(New<TcpNetServer>(FrameTimeout, SendLimits{.QueueLimit = 4 << 20, .InAll = budget, .SendBuffer = SendBuffer}));
  const RawPeer player(Port(), nullptr, 2048), deaf(Port(), nullptr, 2048);
  const auto [playersEnd, deafEnd] = EndsOf(peers.Await(2), player);
  for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(playersEnd->Send(Bytes(Size))) << i;
  for (size_t i = 0; i < 16; ++i) ASSERT_TRUE(deafEnd->Send(Bytes(Size))) << i;
  ASSERT_GE(SettledHolding(Port(), player), static_cast<int64_t>(SendBuffer / 2));
  ASSERT_GE(SettledHolding(Port(), deaf), static_cast<int64_t>(SendBuffer / 2));
  // Another transport's backlog, which with the deaf peer's puts all over.
  ASSERT_TRUE(budget->Take(0, InAll - (300 << 10), 0));
  ASSERT_GT(budget->InAll(), InAll);

  std::promise<void> sent;
  NetThread::Post([waiting = sent.get_future().share()] { waiting.wait(); });
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(playersEnd->Send(Bytes(Size))) << i;
  sent.set_value();
  EXPECT_THAT(serverEvents.Await(4), ElementsAre("added", "added", "disconnected", "removed"));
  EXPECT_FALSE(deafEnd->Connected());
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(player.Read(Size + 4).size(), Size + 4) << i;
  EXPECT_TRUE(playersEnd->Connected());
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it holds the most of what waits to be sent")));
  budget->Give(InAll - (300 << 10));
}

// The links read into one buffer that they share, each taking what it needs of a read before the next: the frames of
// peers that send at once, each longer than a read, arrive whole however their reads fall together. They are sent
// while the transport's thread is held, so that they wait to be read side by side.
TEST_F(TcpTransport, FramesSentAtOnceArriveWhole) {
  constexpr size_t Peers = 8, Size = 40'000;
  std::deque<RawPeer> raws;
  for (size_t i = 0; i < Peers; ++i) raws.emplace_back(Port());
  EXPECT_EQ(peers.Await(Peers).size(), Peers);
  std::promise<void> sent;
  NetThread::Post([waiting = sent.get_future().share()] { waiting.wait(); });
  std::vector<std::string> expected;
  for (size_t i = 0; i < Peers; ++i) {
    expected.emplace_back(Size, static_cast<char>('a' + i));
    raws[i].Send(AsText(TcpNetProtocol::Frame(AsBytes(expected.back())).Span()));
  }
  sent.set_value();
  std::vector<std::string> received = serverReceived.Await(Peers);
  std::ranges::sort(received);
  EXPECT_EQ(received, expected);
}

TEST_F(TcpTransport, AFailedAttemptIsReportedBeforeItsEnd) {
  const int32_t closedPort = Port();
  server->Stop();
  Watch(New<TcpNetClient>());
  client->Connect("localhost", closedPort);
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("failed", "disconnected"));
  client->Connect(Loopback, -1);
  EXPECT_THAT(clientEvents.Await(4), ElementsAre("failed", "disconnected", "failed", "disconnected"));
}

}  // namespace
}  // namespace network
