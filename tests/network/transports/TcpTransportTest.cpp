#include "network/transports/TransportFixture.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/tcp/TcpNetProtocol.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/web/RawPeer.h"

namespace network {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

struct TcpTransport : TransportFixture {
  void SetUp() override { Serve(New<TcpNetServer>()); }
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
}

TEST_F(TcpTransport, DisconnectGivesUpOnAPeerThatHasStoppedReading) {
  const RawPeer deaf(Port());
  const auto peer = peers.Await(1).at(0);
  const Bytes megabyte(1 << 20);
  for (int i = 0; i < 32; ++i) peer->Send(megabyte);
  peer->Disconnect();
  EXPECT_THAT(serverEvents.Now(), ElementsAre("added", "disconnected", "removed"));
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
