#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <random>

#include "common/bytes/TextCodes.h"
#include "common/core/FunctionRef.h"
#include "network/kcp/KcpEngine.h"
#include "network/transports/TransportFixture.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/kcp/KcpNetProtocol.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/kcp/detail/UdpSocket.h"
#include "network/transports/link/NetThread.h"

namespace network {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Id = KcpNetCommandId;

// A bare UDP socket on a free loopback port.
class RawUdp {
 public:
  struct Datagram {
    Bytes Data;
    int32_t Sender;
  };

  // From another loopback address, such as "127.0.0.2", when one is given.
  explicit RawUdp(const char* from = "127.0.0.1") {
    sockaddr_in address = AddressOf(0);
    inet_pton(AF_INET, from, &address.sin_addr);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    Port = ntohs(address.sin_port);
  }
  RawUdp(const RawUdp&) = delete;
  ~RawUdp() { close(m_socket); }

  int32_t Port;

  void Send(ByteSpan data, int32_t port) const {
    const sockaddr_in address = AddressOf(port);
    sendto(m_socket, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }

  std::optional<Datagram> Receive(std::chrono::milliseconds wait) const {
    pollfd readable{m_socket, POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(wait.count())) != 1) return std::nullopt;
    Bytes data(2000);
    sockaddr_in sender{};
    socklen_t size = sizeof sender;
    data.resize(recvfrom(m_socket, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size));
    return Datagram{data, ntohs(sender.sin_port)};
  }

  using Commands = std::vector<std::pair<Id, std::string>>;

  // Sends the commands as the first messages of a conversation, acknowledging what was `heard` of the other side, in
  // the conversation that it named.
  void Say(const Commands& commands, int32_t port, const KcpSettings& settings = {},
           const std::optional<Datagram>& heard = {}) const {
    Speak(port, settings, heard, [&](KcpEngine& kcp) {
      for (const auto& [id, body] : commands) KcpNetProtocol::SendCommand(kcp, id, AsBytes(body));
    });
  }
  // The same with frames written out, which may be damaged.
  void SayFrames(const std::vector<std::string>& hexFrames, int32_t port, const std::optional<Datagram>& heard) const {
    Speak(port, {}, heard, [&](KcpEngine& kcp) {
      for (const std::string& frame : hexFrames) kcp.Send(HexConvert::FromString(frame));
    });
  }

  // Begins a conversation with `Connect` as a client does, answers the server's acknowledgement, then says the
  // commands after it. Returns what the server answered.
  std::optional<Datagram> Open(int32_t port, Commands commands = {}, const KcpSettings& settings = {}) const {
    Say({{Id::Connect, ""}}, port);
    auto answer = Receive(Patience);
    commands.insert(commands.begin(), {Id::Connect, ""});
    Say(commands, port, settings, answer);
    return answer;
  }

 private:
  void Speak(int32_t port, const KcpSettings& settings, const std::optional<Datagram>& heard,
             FunctionRef<void(KcpEngine&)> say) const {
    KcpEngine kcp(settings, [&](ByteSpan datagram) { Send(datagram, port); });
    kcp.FollowPeersConversation();
    if (heard) kcp.Input(heard->Data, 0);
    say(kcp);
    kcp.Flush(0);
  }

  static sockaddr_in AddressOf(int32_t port) {
    return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
  }

  int m_socket = socket(AF_INET, SOCK_DGRAM, 0);
};

using KcpTransport = TransportFixture;

TEST(KcpNetProtocol, WritesTheAgreedBytes) {
  const std::tuple<Id, std::string, std::string> frames[] = {{Id::Connect, "", "f10000000050d6f485"},
                                                             {Id::ConnectAck, "", "f200000000c77ee35e"},
                                                             {Id::Heartbeat, "", "f4000000005e320dec"},
                                                             {Id::Disconnect, "", "f500000000d35500a5"},
                                                             {Id::Transfer, "abc", "f303000000616263235b404d"}};
  for (const auto& [id, body, expected] : frames) {
    std::string written;
    KcpEngine kcp({}, [&](ByteSpan datagram) { written = HexConvert::ToString(datagram.subspan(KcpHeader::Size)); });
    KcpNetProtocol::SendCommand(kcp, id, AsBytes(body));
    kcp.Flush(0);
    EXPECT_EQ(written, expected);
  }
}

TEST(KcpNetProtocol, DropsDamagedFrames) {
  const support::LogCapture log;
  const auto decode = [](std::string_view hex) { return KcpNetProtocol::Decode(HexConvert::FromString(hex)); };
  EXPECT_EQ(AsText(decode("f303000000616263235b404dffff").value().Body.Span()), "abc");
  EXPECT_FALSE(decode("f10000000050d6f4"));
  EXPECT_THAT(log.Errors(), ElementsAre());

  for (const char* damaged : {"f303000000616264235b404d", "f304000000616263235b404d", "f3ffffff7f616263235b404d"}) {
    EXPECT_FALSE(decode(damaged)) << damaged;
  }
  EXPECT_THAT(log.Errors(), ElementsAre()) << "the link that reads them says what it does";
}

// A damaged command ends the conversation on either side, with one warning, however much follows it; nothing after
// it is taken.
TEST_F(KcpTransport, ADamagedCommandEndsTheConnectionWithOneWarning) {
  const std::string connect = "f10000000050d6f485", connectAck = "f200000000c77ee35e",
                    first = "f303000000616263235b404d", damaged = "f303000000616264235b404d";
  Serve(New<KcpNetServer>());
  const RawUdp peer;
  peer.Say({{Id::Connect, ""}}, Port());
  const auto answer = peer.Receive(Patience);
  peer.SayFrames({connect, first, damaged, first, damaged, first}, Port(), answer);
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "removed", "disconnected"));
  EXPECT_THAT(serverReceived.Now(), ElementsAre("abc"));

  const RawUdp gateway;
  Watch(New<KcpNetClient>());
  client->Connect(Loopback, gateway.Port);
  gateway.SayFrames({connectAck, first, damaged, first}, gateway.Receive(Patience).value().Sender, {});
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("connected", "disconnected"));
  EXPECT_THAT(clientReceived.Now(), ElementsAre("abc"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr(": a command's length or checksum is wrong"),
                                          testing::HasSubstr(": a command's length or checksum is wrong")));
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(KcpTransport, RefusesAPayloadBeyondTheWindowAndGoesOn) {
  Serve(New<KcpNetServer>());
  Watch(New<KcpNetClient>());
  Connect();
  EXPECT_FALSE(client->Send(Bytes(88'056)));
  EXPECT_TRUE(client->Send(AsBytes("next")));
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("next"));
  EXPECT_THAT(log.Errors(), ElementsAre("---kcp.Send2() id = 243, result = -2"));
}

// A peer may choose a larger segment size than ours.
TEST_F(KcpTransport, TakesThePeersSegmentsWholeWhateverTheirSize) {
  Serve(New<KcpNetServer>());
  const std::string large(20'000, 'x');
  RawUdp().Open(Port(), {{Id::Transfer, large}, {Id::Transfer, "next"}}, {.Mtu = 9000});
  EXPECT_TRUE(serverReceived.Await(2) == (std::vector<std::string>{large, "next"}));
}

// A peer that acknowledges nothing may keep a few messages waiting and no more: then it is dropped.
TEST_F(KcpTransport, APeerThatCannotKeepUpIsDropped) {
  constexpr size_t Limit = 1 << 20, Size = 60'000;
  Serve(New<KcpNetServer>(KcpTimeouts{}, SendLimits{.QueueLimit = Limit}));
  const RawUdp deaf;
  deaf.Open(Port());
  const Flood flood = SendUntilRefused(*peers.Await(1).at(0), Size, 400);
  EXPECT_LT(flood.Sent, 400);
  EXPECT_LT(flood.MostRented, Limit + 3 * Size);
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "removed", "disconnected"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it cannot keep up, with")));
}

// What a peer has not acknowledged counts in the budget that the transports share: past the bound in all, one that
// keeps more than its crowded share is dropped, and what it counted leaves with it.
TEST_F(KcpTransport, WhatWaitsForAcknowledgementCountsInAll) {
  constexpr size_t Crowded = 128 << 10, Size = 60'000;
  const auto budget = std::make_shared<SendBudget>(SendBudget::Limits{.InAll = 1 << 20, .Crowded = Crowded});
  Serve(New<KcpNetServer>(KcpTimeouts{}, SendLimits{.QueueLimit = 4 << 20, .InAll = budget}));
  const RawUdp deaf;
  deaf.Open(Port());
  const Shared<INetConnection> peer = peers.Await(1).at(0);
  EXPECT_TRUE(peer->Send(Bytes(Size)));
  EXPECT_GE(budget->InAll(), Size);
  ASSERT_TRUE(budget->Take(0, 2 << 20, 0));  // another transport's backlog
  const Flood flood = SendUntilRefused(*peer, Size, 400);
  EXPECT_LT(flood.Sent, static_cast<int32_t>(Crowded / Size) + 1);
  EXPECT_THAT(serverEvents.Await(3), ElementsAre("added", "removed", "disconnected"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("unacknowledged, while all connections have")));
  EXPECT_EQ(budget->InAll(), size_t{2} << 20);
  budget->Give(2 << 20);
}

TEST(UdpSocket, HandsOnACutDatagramWithTheLengthThatItHad) {
  const auto udp = New<detail::UdpSocket>(100);
  udp->Socket = detail::Udp::socket(detail::NetIo(), detail::Udp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
  Inbox<std::pair<size_t, size_t>> received;
  udp->BeginReceiving([&](detail::ErrorCode, ByteSpan datagram, size_t sentSize, const detail::Udp::endpoint&) {
    received.Push({datagram.size(), sentSize});
  });
  for (const size_t size : {300, 60}) RawUdp().Send(Bytes(size), udp->Socket.local_endpoint().port());
  EXPECT_THAT(received.Await(2), ElementsAre(std::pair{100u, 300u}, std::pair{60u, 60u}));
  NetThread::Invoke([&] { udp->Close(); });
}

TEST_F(KcpTransport, SurvivesALinkThatLosesDoublesAndReorders) {
  Serve(New<KcpNetServer>());
  Watch(New<KcpNetClient>());
  const RawUdp relay;
  const std::jthread relaying([&relay, server = Port()](const std::stop_token& stop) {
    std::minstd_rand random;
    std::bernoulli_distribution happens(0.3);
    int32_t client = 0;
    std::vector<RawUdp::Datagram> held;
    while (!stop.stop_requested()) {
      if (const auto datagram = relay.Receive(5ms)) {
        if (datagram->Sender != server) client = datagram->Sender;
        if (!happens(random)) held.insert(held.end(), happens(random) ? 2 : 1, *datagram);
        if (happens(random)) continue;
      }
      for (; !held.empty(); held.pop_back())
        relay.Send(held.back().Data, held.back().Sender == server ? client : server);
    }
  });
  client->Connect(Loopback, relay.Port);
  ASSERT_THAT(clientEvents.Await(1), ElementsAre("connected"));

  std::vector<std::string> messages{std::string(88'055, 'x')};
  for (int i = 0; i < 50; ++i) messages.push_back(std::to_string(i));
  for (const std::string& message : messages) client->Send(AsBytes(message));
  EXPECT_TRUE(serverReceived.Await(messages.size()) == messages);
}

TEST_F(KcpTransport, ASilentServerFailsTheAttempt) {
  const RawUdp silent;
  Watch(New<KcpNetClient>(KcpTimeouts{.ConnectTimeout = 50ms}));
  client->Connect(Loopback, silent.Port);
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("failed", "disconnected"));
}

TEST_F(KcpTransport, OnlyHeartbeatsKeepAConnectionAlive) {
  // The client beats and the server does not, so it is the client, although the more patient, that gives up.
  Serve(New<KcpNetServer>(KcpTimeouts{.HeartbeatInterval = 1h, .HeartbeatTimeout = 700ms}));
  Watch(New<KcpNetClient>(KcpTimeouts{.HeartbeatInterval = 20ms, .HeartbeatTimeout = 1200ms}));
  const auto begun = std::chrono::steady_clock::now();
  const auto peer = Connect();
  while (peer->Send(AsBytes("data")) && std::chrono::steady_clock::now() < begun + Patience) {
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_THAT(clientEvents.Now(), ElementsAre("connected", "disconnected"));
  EXPECT_GE(std::chrono::steady_clock::now() - begun, 1200ms);
}

// Only a `Connect` makes a connection, and it is announced once the peer has answered the server's acknowledgement.
// What came with the `Connect` is not kept; a peer resends it, as a client would.
TEST_F(KcpTransport, AStrangerIsHeldAtTheDoorUntilItAnswers) {
  Serve(New<KcpNetServer>(KcpTimeouts{.ConnectTimeout = 50ms}));
  RawUdp().Say({{Id::Heartbeat, ""}, {Id::Transfer, "without a connect"}}, Port());
  const RawUdp silent, answering;
  silent.Say({{Id::Connect, ""}, {Id::Transfer, "early"}}, Port());
  EXPECT_EQ(silent.Receive(Patience).value().Data.size(), 2 * KcpHeader::Size + KcpNetProtocol::GetBufferSize(0))
      << "an acknowledgement of the connect, and ConnectAck";
  EXPECT_THAT(serverEvents.Await(1), ElementsAre("removed")) << "the silent one, and only it";

  answering.Say({{Id::Connect, ""}, {Id::Transfer, "early"}}, Port());
  const auto answer = answering.Receive(Patience);
  EXPECT_THAT(serverEvents.Now(), ElementsAre("removed"));
  answering.Say({{Id::Connect, ""}, {Id::Transfer, "again"}}, Port(), {}, answer);
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("again"));
  EXPECT_THAT(serverEvents.Now(), ElementsAre("removed", "added"));
}

// A peer that acknowledges the server's side of the handshake without having read it, as though it were the first
// segment of the opening's conversation, opens nothing; one that has read it does.
TEST_F(KcpTransport, AnAnswerToWhatThePeerHasNotReadOpensNothing) {
  Serve(New<KcpNetServer>(KcpTimeouts{.ConnectTimeout = 300ms}));
  RawUdp::Datagram guessed;
  KcpEngine server({}, [&](ByteSpan datagram) { guessed.Data.assign(datagram.begin(), datagram.end()); });
  KcpNetProtocol::SendCommand(server, Id::ConnectAck);
  server.Flush(0);

  const RawUdp blind;
  blind.Say({{Id::Connect, ""}}, Port());
  blind.Say({{Id::Connect, ""}, {Id::Transfer, "blind"}}, Port(), {}, guessed);
  EXPECT_THAT(serverEvents.Await(1), ElementsAre("removed")) << "it gave up on the blind one";
  RawUdp().Open(Port(), {{Id::Transfer, "read"}});
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("read"));
  EXPECT_THAT(serverEvents.Now(), ElementsAre("removed", "added"));
}

// Segments that a stranger forges from a connection's address and port, in any conversation but the connection's own,
// are not taken, and take nothing from the peer.
TEST_F(KcpTransport, AConnectionTakesOnlySegmentsOfItsOwnConversation) {
  Serve(New<KcpNetServer>());
  const RawUdp peer;
  const auto answer = peer.Open(Port(), {{Id::Transfer, "first"}});
  ASSERT_THAT(serverReceived.Await(1), ElementsAre("first"));
  for (const uint32_t conversation : {1u, KcpHeader::Read(answer.value().Data)->Conversation + 1}) {
    KcpEngine forger({.Conversation = conversation}, [&](ByteSpan datagram) { peer.Send(datagram, Port()); });
    for (const char* body : {"", "first", "forged"}) KcpNetProtocol::SendCommand(forger, Id::Transfer, AsBytes(body));
    forger.Flush(0);
  }
  peer.Say({{Id::Connect, ""}, {Id::Transfer, "first"}, {Id::Transfer, "second"}}, Port(), {}, answer);
  EXPECT_THAT(serverReceived.Await(2), ElementsAre("first", "second"));
}

// Handshakes that nobody answers: the oldest of the address, and then of all, gives way to a new one, an honest
// client's among them.
TEST_F(KcpTransport, UnansweredHandshakesAreBoundedByAddressAndInAll) {
  Serve(New<KcpNetServer>(KcpTimeouts{.ConnectTimeout = 1h}, SendLimits{},
                          KcpHandshakeLimits{.PerAddress = 2, .Overall = 3, .Patience = 1h}));
  std::vector<std::unique_ptr<RawUdp>> strangers;
  const auto knock = [&](const char* from) {
    const auto& stranger = strangers.emplace_back(std::make_unique<RawUdp>(from));
    stranger->Say({{Id::Connect, ""}}, Port());
    EXPECT_TRUE(stranger->Receive(Patience)) << "it has its acknowledgement";
  };
  knock("127.0.0.1");
  knock("127.0.0.1");
  knock("127.0.0.2");
  EXPECT_THAT(serverEvents.Now(), ElementsAre());
  knock("127.0.0.1");  // the first gives way
  EXPECT_THAT(serverEvents.Await(1), ElementsAre("removed"));
  knock("127.0.0.3");  // so does the second, the oldest of all
  EXPECT_THAT(serverEvents.Await(2), ElementsAre("removed", "removed"));

  Watch(New<KcpNetClient>());
  Connect();
  EXPECT_THAT(serverEvents.Await(4), ElementsAre("removed", "removed", "removed", "added"));
  EXPECT_TRUE(client->Send(AsBytes("through")));
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("through"));
}

TEST_F(KcpTransport, AnInvalidCommandEndsAClientButNotAServersConnection) {
  Serve(New<KcpNetServer>());
  const RawUdp raw;
  raw.Say({{Id::Connect, ""}}, Port());
  const auto answer = raw.Receive(Patience);
  for (int twice = 0; twice < 2; ++twice) {  // the second datagram resumes the drain that the first had stopped
    raw.Say({{Id::Connect, ""}, {Id{1}, ""}, {Id::Transfer, ""}, {Id::Transfer, "still here"}}, Port(), {}, answer);
  }
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("still here"));

  const RawUdp gateway;
  Watch(New<KcpNetClient>());
  client->Connect(Loopback, gateway.Port);
  gateway.Say({{Id::Transfer, "early"}, {Id::ConnectAck, ""}, {Id{16}, ""}}, gateway.Receive(Patience).value().Sender);
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("connected", "disconnected"));
  EXPECT_THAT(clientReceived.Now(), ElementsAre());
  EXPECT_THAT(log.Errors(),
              ElementsAre("Kcp receive an invalid command id: 1!", "Kcp receive an invalid command id: 16!"));
}

}  // namespace
}  // namespace network
