#include <deque>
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
};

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
  Serve(New<TcpNetServer>(FrameTimeout, Limit));
  const RawPeer deaf(Port());
  const Flood flood = SendUntilRefused(*peers.Await(1).at(0), Size, 400);
  EXPECT_LT(flood.Sent, 400);
  EXPECT_LT(flood.MostRented, Limit + 3 * Size);
  EXPECT_LT(flood.ResidentGrowth, 48 << 20);
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it cannot keep up, with")));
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
