#include "common/pools/ByteArrayPool.h"
#include "network/web/RawPeer.h"
#include "network/web/WebFixture.h"

namespace network {
namespace {

const std::string NormalClose("\x88\x02\x03\xE8", 4);

// A client's frame, masked with zeros.
std::string Frame(uint8_t finalAndKind, const std::string& payload) {
  std::string frame{static_cast<char>(finalAndKind), static_cast<char>(0x80 | std::min<size_t>(payload.size(), 126))};
  if (payload.size() >= 126) frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  return frame + std::string(4, '\0') + payload;
}

struct WebSocketConnectionTest : WebFixture {
  WebSocketConnectionTest() {
    server.OnAddWebSocketConnection.Add(&owner, [this](const Shared<IWebSocketConnection>& connection) {
      connection->OnReceiveText.Add(&owner, [this](IWebSocketConnection& self, const std::string& text) {
        if (text == "stop") server.Stop();
        self.Send(Format("text {0}", text.size()));
      });
      connection->OnReceiveBinary.Add(&owner, [](IWebSocketConnection& self, ByteSpan bytes) { self.Send(bytes); });
      connection->OnDisconnected.Add(&owner, [this] { ++disconnected; });
      MessageLooper::Instance().Post([this, connection] { connections.push_back(connection); });
    });
    server.OnRemoveWebSocketConnection.Add(&owner, [this] { EXPECT_EQ(++removed, disconnected); });
  }

  void TearDown() override {
    WebFixture::TearDown();
    EXPECT_EQ(removed, connections.size());
    EXPECT_EQ(ByteArrayPool::Instance().RentCount(), RentedBefore);
  }

  RawPeer& Connect() {
    RawPeer& peer = peers.emplace_back(Port());
    peer.Send(
        "GET /any HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_THAT(peer.ReadHead(), testing::HasSubstr("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
    support::RunUntil([&] { return connections.size() == peers.size(); });
    return peer;
  }

  int32_t RentedBefore = ByteArrayPool::Instance().RentCount();
  std::deque<RawPeer> peers;
  std::vector<Shared<IWebSocketConnection>> connections;
  std::atomic<size_t> disconnected = 0;
  std::atomic<size_t> removed = 0;
};

TEST_F(WebSocketConnectionTest, DeliversWholeMessagesBelowTheLimitAndClosesAtIt) {
  const RawPeer& peer = Connect();
  const std::string third(1000, '\xFE');
  peer.Send(Frame(0x02, third) + Frame(0x00, third) + Frame(0x80, third));
  EXPECT_EQ(peer.Read(3004), "\x82\x7E\x0B\xB8" + third + third + third);
  peer.Send(Frame(0x81, std::string(4095, 'a')));
  EXPECT_EQ(peer.Read(11), "\x81\x09text 4095");

  peer.Send(Frame(0x81, std::string(4096, 'a')));
  EXPECT_EQ(peer.Read(4), NormalClose);
  peer.Send(Frame(0x88, NormalClose.substr(2)));
  EXPECT_EQ(peer.Read(1), "");
}

TEST_F(WebSocketConnectionTest, EitherSideMayClose) {
  const RawPeer& leaving = Connect();
  leaving.Send(Frame(0x88, NormalClose.substr(2)));
  EXPECT_EQ(leaving.Read(5), NormalClose);
  support::RunUntil([&] { return removed == 1; });
  EXPECT_FALSE(connections[0]->Send("late"));

  const RawPeer& dismissed = Connect();
  EXPECT_TRUE(connections[1]->Send("bye"));
  connections[1]->Disconnect();
  EXPECT_FALSE(connections[1]->Send("late"));
  EXPECT_EQ(dismissed.Read(9),
            "\x81\x03"
            "bye" +
                NormalClose);
  dismissed.StopSending();
}

TEST_F(WebSocketConnectionTest, APeerThatStopsReadingDoesNotHoldStop) {
  Connect();
  const Bytes large(1 << 20);
  for (int i = 0; i < 32; ++i) connections[0]->Send(large);
  server.Stop();
  EXPECT_EQ(removed, 1U);
}

TEST_F(WebSocketConnectionTest, AHandlerMayStopTheServerWhileOthersSendAndDisconnect) {
  std::vector<std::jthread> racers;
  for (int i = 0; i < 4; ++i) Connect();
  const int32_t port = Port();
  for (const auto& connection : std::span(connections).subspan(1)) {
    racers.emplace_back([connection] {
      for (int i = 0; i < 200; ++i) connection->Send("racing");
      connection->Disconnect();
    });
  }
  peers[0].Send(Frame(0x81, "stop"));
  EXPECT_EQ(peers[0].Read(4), NormalClose);
  EXPECT_ANY_THROW(RawPeer{port});
  peers.clear();
}

}  // namespace
}  // namespace network
