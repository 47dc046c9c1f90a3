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
    Server.OnAddWebSocketConnection.Add(&Owner, [this](const Shared<IWebSocketConnection>& connection) {
      connection->OnReceiveText.Add(&Owner, [this](IWebSocketConnection& self, const std::string& text) {
        if (text == "stop") Server.Stop();
        self.Send(Format("text {0}", text.size()));
      });
      connection->OnReceiveBinary.Add(&Owner, [](IWebSocketConnection& self, ByteSpan bytes) { self.Send(bytes); });
      connection->OnDisconnected.Add(&Owner, [this] { ++Disconnected; });
      MessageLooper::Instance().Post([this, connection] { Connections.push_back(connection); });
    });
    Server.OnRemoveWebSocketConnection.Add(&Owner, [this] { EXPECT_EQ(++Removed, Disconnected); });
  }

  void TearDown() override {
    WebFixture::TearDown();
    EXPECT_EQ(Removed, Connections.size());
    EXPECT_EQ(ByteArrayPool::Instance().RentCount(), RentedBefore);
  }

  RawPeer& Connect() {
    RawPeer& peer = Peers.emplace_back(Port());
    peer.Send(
        "GET /any HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_THAT(peer.ReadHead(), testing::HasSubstr("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
    support::RunUntil([&] { return Connections.size() == Peers.size(); });
    return peer;
  }

  int32_t RentedBefore = ByteArrayPool::Instance().RentCount();
  std::deque<RawPeer> Peers;
  std::vector<Shared<IWebSocketConnection>> Connections;
  std::atomic<size_t> Disconnected = 0;
  std::atomic<size_t> Removed = 0;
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
  support::RunUntil([&] { return Removed == 1; });
  EXPECT_FALSE(Connections[0]->Send("late"));

  const RawPeer& dismissed = Connect();
  EXPECT_TRUE(Connections[1]->Send("bye"));
  Connections[1]->Disconnect();
  EXPECT_FALSE(Connections[1]->Send("late"));
  EXPECT_EQ(dismissed.Read(9),
            "\x81\x03"
            "bye" +
                NormalClose);
  dismissed.StopSending();
}

TEST_F(WebSocketConnectionTest, APeerThatStopsReadingDoesNotHoldStop) {
  Connect();
  const Bytes large(1 << 20);
  for (int i = 0; i < 32; ++i) Connections[0]->Send(large);
  Server.Stop();
  EXPECT_EQ(Removed, 1U);
}

TEST_F(WebSocketConnectionTest, AHandlerMayStopTheServerWhileOthersSendAndDisconnect) {
  std::vector<std::jthread> racers;
  for (int i = 0; i < 4; ++i) Connect();
  const int32_t port = Port();
  for (const auto& connection : std::span(Connections).subspan(1)) {
    racers.emplace_back([connection] {
      for (int i = 0; i < 200; ++i) connection->Send("racing");
      connection->Disconnect();
    });
  }
  Peers[0].Send(Frame(0x81, "stop"));
  EXPECT_EQ(Peers[0].Read(4), NormalClose);
  EXPECT_ANY_THROW(RawPeer{port});
  Peers.clear();
}

}  // namespace
}  // namespace network
