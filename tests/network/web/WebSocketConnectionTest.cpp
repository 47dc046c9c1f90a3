/*
 * Talks to a WebSocket server over raw sockets in hand-built frames and checks the exact bytes
 * that come back. The fixture's handlers echo binary messages, answer text with its length, and
 * count disconnections and removals. New connections reach the connections list through the
 * message looper, and Connect waits there until the list has caught up with peers, so the two
 * share their indices. TearDown then balances removals against connections and the byte pool
 * against its count at the start. One test needs no server and feeds CloseCodes directly.
 */
#include "common/pools/ByteArrayPool.h"
#include "network/detail/CloseCodes.h"
#include "network/web/RawPeer.h"
#include "network/web/WebFixture.h"

namespace network {
namespace {

// An unmasked close frame as the server sends it: final close, two bytes of payload, 0x03E8 =
// 1000. NormalClose.substr(2) is the bare code, ready to be framed again by Frame.
const std::string NormalClose("\x88\x02\x03\xE8", 4);

// A client's frame, masked with zeros.
std::string Frame(uint8_t finalAndKind, const std::string& payload) {
  // The second byte holds the mask bit and the length, or 126 when two length bytes follow: 1000
  // bytes give FE 03 E8. Payloads must stay below 65536, since two bytes carry no more.
  std::string frame{static_cast<char>(finalAndKind), static_cast<char>(0x80 | std::min<size_t>(payload.size(), 126))};
  if (payload.size() >= 126) frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  // XOR with a key of zeros changes nothing, so the payload goes in as it is.
  return frame + std::string(4, '\0') + payload;
}

struct WebSocketConnectionTest : WebFixture {
  WebSocketConnectionTest() {
    server.OnAddWebSocketConnection.Add(&owner, [this](const Shared<IWebSocketConnection>& connection) {
      connection->OnReceiveText.Add(&owner, [this](IWebSocketConnection& self, const std::string& text) {
        // Stops the server from inside its own handler. The reply below must then not reach the
        // peer ahead of the close frame, which the last test reads first.
        if (text == "stop") server.Stop();
        self.Send(Format("text {0}", text.size()));
      });
      connection->OnReceiveBinary.Add(&owner, [](IWebSocketConnection& self, ByteSpan bytes) { self.Send(bytes); });
      connection->OnDisconnected.Add(&owner, [this] { ++disconnected; });
      // The vector has no lock, so it grows through the looper, while the two counters are bumped
      // in the handlers and are atomic.
      MessageLooper::Instance().Post([this, connection] { connections.push_back(connection); });
    });
    // Holds only if each connection reports its disconnection before its removal, and no other one
    // disconnects in between.
    server.OnRemoveWebSocketConnection.Add(&owner, [this] { EXPECT_EQ(++removed, disconnected); });
  }

  void TearDown() override {
    // The base goes first: the counts below are final once it is done.
    WebFixture::TearDown();
    EXPECT_EQ(removed, connections.size());
    EXPECT_EQ(ByteArrayPool::Instance().RentCount(), RentedBefore);
  }

  RawPeer& Connect() {
    RawPeer& peer = peers.emplace_back(Port());
    peer.Send(
        "GET /any HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    // The key sent is the sample of RFC 6455, and this is the accept value that belongs to it.
    EXPECT_THAT(peer.ReadHead(), testing::HasSubstr("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
    // Closed connections stay in the list, so the sizes still match after earlier peers have left.
    support::RunUntil([&] { return connections.size() == peers.size(); });
    return peer;
  }

  int32_t RentedBefore = ByteArrayPool::Instance().RentCount();
  // A deque, because Connect hands out references that must survive later emplace_back calls.
  std::deque<RawPeer> peers;
  std::vector<Shared<IWebSocketConnection>> connections;
  std::atomic<size_t> disconnected = 0;
  std::atomic<size_t> removed = 0;
};

TEST_F(WebSocketConnectionTest, DeliversWholeMessagesBelowTheLimitAndClosesAtIt) {
  const RawPeer& peer = Connect();
  // FE never occurs in UTF-8, so these bytes can pass as binary only.
  const std::string third(1000, '\xFE');
  // Three fragments: binary not final, continuation, final continuation. The echo is one frame of
  // 3000 = 0x0BB8 bytes behind a header of four, hence 3004.
  peer.Send(Frame(0x02, third) + Frame(0x00, third) + Frame(0x80, third));
  EXPECT_EQ(peer.Read(3004), "\x82\x7E\x0B\xB8" + third + third + third);
  peer.Send(Frame(0x81, std::string(4095, 'a')));
  EXPECT_EQ(peer.Read(11), "\x81\x09text 4095");

  // One byte more than the message that has just passed.
  peer.Send(Frame(0x81, std::string(4096, 'a')));
  EXPECT_EQ(peer.Read(4), std::string("\x88\x02\x03\xF1", 4));  // 1009: too big
  EXPECT_EQ(peer.Read(1), "");
}

// A peer that breaks the protocol is told why, in the close code of the standard, and the connection ends.
TEST_F(WebSocketConnectionTest, AFaultOfThePeerIsAnsweredWithItsCloseCode) {
  // Builds the server's form, such as 88 02 03 EA for 1002. The faults cut off its header with
  // substr(2) and wrap the code in a client's frame.
  const auto close = [](uint16_t code) { return std::string{'\x88', '\x02', char(code >> 8), char(code & 0xFF)}; };
  const struct {
    const char* What;
    std::string Sent;
    uint16_t Answer;
  } faults[] = {
      {"a reserved close code", Frame(0x88, close(1004).substr(2)), 1002},
      {"a close code below the range", Frame(0x88, close(999).substr(2)), 1002},
      {"a close frame of one byte", Frame(0x88, "\x03"), 1002},
      {"a close code of the protocol's own", Frame(0x88, close(1005).substr(2)), 1002},
      {"a close code beyond those defined", Frame(0x88, close(1016).substr(2)), 1002},
      {"a close code of the protocol's last", Frame(0x88, close(1015).substr(2)), 1002},
      {"a close code above the private ones", Frame(0x88, close(5000).substr(2)), 1002},
      {"the largest close code", Frame(0x88, close(65535).substr(2) + "why"), 1002},
      {"a message at the limit", Frame(0x82, std::string(4096, 'a')), 1009},
      {"a message that grows to the limit", Frame(0x02, std::string(4000, 'a')) + Frame(0x80, std::string(96, 'a')),
       1009},
  };
  for (const auto& fault : faults) {
    const RawPeer& peer = Connect();
    peer.Send(fault.Sent);
    EXPECT_EQ(peer.Read(4), close(fault.Answer)) << fault.What;
    EXPECT_EQ(peer.Read(1), "") << fault.What;
  }
  // A peer can read its close frame before the server has removed the connection, so the count is
  // waited for.
  support::RunUntil([&] { return removed == std::size(faults); });
  EXPECT_EQ(log.Warnings().size(), std::size(faults));
  EXPECT_THAT(log.Errors(), testing::ElementsAre());

  // Every code of the standard's ranges is echoed, with or without a reason.
  for (const uint16_t code : {1000, 1003, 1007, 1011, 1012, 1013, 1014, 3000, 4999}) {
    const RawPeer& peer = Connect();
    // The reason sent with 1014 is not echoed: the answer is still four bytes.
    peer.Send(Frame(0x88, close(code).substr(2) + (code == 1014 ? "gone" : "")));
    EXPECT_EQ(peer.Read(4), close(code)) << code;
    EXPECT_EQ(peer.Read(1), "") << code;
  }
  // Unchanged since the faults, so a valid close logs no warning.
  EXPECT_EQ(log.Warnings().size(), std::size(faults));

  // What the server finds wrong with a message, the socket cannot see.
  const RawPeer& rejected = Connect();
  connections.back()->Reject();
  EXPECT_EQ(rejected.Read(4), close(1008));
}

// Beast sees 1014 as 1000, after a data frame of a 16-bit length and whatever the cuts in the header, and its echo of
// 1000 goes out as 1014 however few bytes each write takes.
TEST(CloseCodes, ShowBeastTheStandardsVerdictWhereverTheStreamIsCut) {
  std::string mask = "\x12\x34\x56\x78", data(300, 'a');
  std::string closing = {'\x88', '\x86'};
  closing += mask + std::string{char(0x03 ^ 0x12), char(0xF6 ^ 0x34), char('o' ^ 0x56), char('k' ^ 0x78)};
  std::string wire = Frame(0x82, data) + closing;
  detail::CloseCodes codes;
  // The data frame takes 308 bytes: 4 of header, 4 of mask, 300 of data. It arrives byte by byte,
  // and the close frame after it in pairs.
  for (size_t at = 0; at < wire.size(); at += at < 308 ? 1 : 2)
    codes.Inbound({reinterpret_cast<uint8_t*>(wire.data()) + at, std::min<size_t>(at < 308 ? 1 : 2, wire.size() - at)});
  // Inbound has rewritten the code inside wire itself, still under the mask: 0x03F6 (1014) now
  // unmasks to 0x03E8 (1000).
  EXPECT_EQ(uint8_t(wire[wire.size() - 4] ^ 0x12) << 8 | uint8_t(wire[wire.size() - 3] ^ 0x34), 1000);

  const std::string echo("\x88\x02\x03\xE8", 4);
  std::string sent;
  for (size_t at = 0; at < echo.size(); ++at) {
    // The whole rest is offered each time but one byte is taken, so Outbound has to follow Written
    // to know where in the frame it stands.
    const auto piece = codes.Outbound({reinterpret_cast<const uint8_t*>(echo.data()) + at, echo.size() - at});
    sent += char(piece[0]);
    codes.Written(1);
  }
  EXPECT_EQ(sent, std::string("\x88\x02\x03\xF6", 4));
  // With the translated frame gone, the next one comes back as the caller's own memory, not a
  // copy.
  EXPECT_EQ(codes.Outbound({reinterpret_cast<const uint8_t*>(echo.data()), 4}).data(),
            reinterpret_cast<const uint8_t*>(echo.data()));
}

TEST_F(WebSocketConnectionTest, EitherSideMayClose) {
  const RawPeer& leaving = Connect();
  leaving.Send(Frame(0x88, NormalClose.substr(2)));
  // Five bytes are asked for and four expected, which also shows that nothing follows the close.
  EXPECT_EQ(leaving.Read(5), NormalClose);
  support::RunUntil([&] { return removed == 1; });
  EXPECT_FALSE(connections[0]->Send("late"));

  const RawPeer& dismissed = Connect();
  EXPECT_TRUE(connections[1]->Send("bye"));
  connections[1]->Disconnect();
  EXPECT_FALSE(connections[1]->Send("late"));
  // Text queued before Disconnect still goes out ahead of the close: 2 + 3 + 4 bytes. The literal
  // is split because b is a hex digit and would join the escape.
  EXPECT_EQ(dismissed.Read(9),
            "\x81\x03"
            "bye" +
                NormalClose);
  dismissed.StopSending();
}

TEST_F(WebSocketConnectionTest, APeerThatStopsReadingDoesNotHoldStop) {
  Connect();
  const Bytes large(1 << 20);
  // 32 MiB for a peer that never reads, so much of it is still unsent when Stop is called.
  for (int i = 0; i < 32; ++i) connections[0]->Send(large);
  server.Stop();
  // Checked without waiting: Stop must have removed the connection by the time it returns.
  EXPECT_EQ(removed, 1U);
}

TEST_F(WebSocketConnectionTest, AHandlerMayStopTheServerWhileOthersSendAndDisconnect) {
  std::vector<std::jthread> racers;
  for (int i = 0; i < 4; ++i) Connect();
  const int32_t port = Port();
  for (const auto& connection : std::span(connections).subspan(1)) {
    // The copied pointer keeps the connection alive for the thread, whatever the server lets go of
    // meanwhile.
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
