#include <sys/resource.h>

#include <cerrno>

#include "common/core/ScopeExit.h"
#include "common/util/Files.h"
#include "network/TlsTrust.h"
#include "network/transports/TransportFixture.h"
#include "network/transports/ws/WsNetClient.h"
#include "network/transports/ws/WsNetServer.h"
#include "network/transports/ws/WsUrl.h"
#include "network/web/RawPeer.h"
#include "support/common/Folders.h"

namespace network {
namespace {

using testing::ElementsAre;

struct WsTransport : TransportFixture {
  void SetUp() override { Watch(New<WsNetClient>()); }
  WsNetClient& Ws() { return *client.As<WsNetClient>(); }
};

TEST(WsUrl, SplitsWhatTheHandshakeNeeds) {
  const auto parts = [](const std::string& text) {
    const WsUrl url = WsUrl::Parse(text);
    return Format("{0} {1} {2} {3} {4}", url.Secure ? "tls" : "plain", url.Host, url.Port, url.Authority, url.Target);
  };
  EXPECT_EQ(parts("ws://example.org"), "plain example.org 80 example.org /");
  EXPECT_EQ(parts("WSS://example.org/gate?zone=2#x"), "tls example.org 443 example.org /gate?zone=2");
  EXPECT_EQ(parts("ws://[::1]:81/a"), "plain ::1 81 [::1]:81 /a");
  for (const char* bad : {"example.org", "http://example.org", "ws://example.org:70000", "ws://a/\r\nX: y"}) {
    EXPECT_THROW(WsUrl::Parse(bad), FormatError) << bad;
  }
}

TEST_F(WsTransport, TextTravelsApartFromBinary) {
  Inbox<std::string> texts;
  WebServer web;
  web.OnAddWebSocketConnection.Add(&serverOwner, [this](const Shared<IWebSocketConnection>& peer) {
    peer->OnReceiveText.Add(&serverOwner,
                            [](IWebSocketConnection& from, const std::string& text) { from.Send(text + "!"); });
  });
  web.Start({"127.0.0.1:0"});
  Ws().OnReceiveText.Add(&owner, [&](const std::string& text) { texts.Push(text); });
  Ws().Connect(Format("ws://127.0.0.1:{0}/any/path", web.LocalPorts().at(0)));
  clientEvents.Await(1);

  EXPECT_TRUE(Ws().Send("abc"));
  EXPECT_THAT(texts.Await(1), ElementsAre("abc!"));
  EXPECT_THAT(clientReceived.Now(), ElementsAre());
}

// A peer that reads nothing may keep a few of its messages waiting and no more: then it is dropped, and what waited
// goes.
TEST_F(WsTransport, APeerThatCannotKeepUpIsDropped) {
  constexpr size_t Limit = 1 << 20, Size = 256 << 10;
  Serve(New<WsNetServer>(TlsCertificate{}, std::chrono::milliseconds(60'000), SendLimits{.QueueLimit = Limit}));
  const RawPeer deaf(Port());
  deaf.Send(
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  const Flood flood = SendUntilRefused(*peers.Await(1).at(0), Size, 400);
  EXPECT_LT(flood.Sent, 400);
  EXPECT_LT(flood.MostRented, Limit + 3 * Size);
  EXPECT_LT(flood.ResidentGrowth, 48 << 20);
  EXPECT_THAT(serverEvents.Await(3), testing::UnorderedElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it cannot keep up, with")));
}

// While something waits, a WebSocket's reader takes it at the slowest rate or faster, counted by what he acknowledges,
// less the send buffer that the system may hold for him: one who reads nothing is reset, well before his own bound.
TEST_F(WsTransport, AReaderWhoFallsBehindIsReset) {
  constexpr size_t Rate = 64 << 10;  // so that the slack of one send buffer lasts a second
  Serve(New<WsNetServer>(TlsCertificate{}, std::chrono::milliseconds(60'000),
                         SendLimits{.QueueLimit = 4 << 20, .SendBuffer = 64 << 10, .SlowestReader = Rate}));
  const RawPeer deaf(Port(), nullptr, 2048);
  deaf.Send(
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  const Shared<INetConnection> peer = peers.Await(1).at(0);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(peer->Send(Bytes(64 << 10)));
  EXPECT_THAT(serverEvents.Await(3), testing::UnorderedElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it reads less than 65536 bytes a second")));
  char unread[4096];
  while (recv(deaf.Descriptor(), unread, sizeof unread, MSG_DONTWAIT) > 0) {
  }
  EXPECT_EQ(errno, ECONNRESET);
}

// Near the process's bound of descriptors, held by WebSockets in use, newcomers opening together are all let in: the
// listener leaves it to the gateway to make room, where it would close each opening one for the next.
TEST_F(WsTransport, NewcomersOpeningTogetherNearTheDescriptorsBoundAreAllLetIn) {
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  constexpr rlim_t Files = 1024;
  if (before.rlim_max < Files) GTEST_SKIP() << "the hard limit of open files is below " << Files;
  const rlimit bounded{Files, before.rlim_max};
  setrlimit(RLIMIT_NOFILE, &bounded);
  const ScopeExit restore([&] { setrlimit(RLIMIT_NOFILE, &before); });
  Serve(New<WsNetServer>());
  const std::string upgrade =
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  // Each takes two of the process's descriptors, its end and the server's: 800 of 1,024, past the last quarter.
  std::vector<std::unique_ptr<RawPeer>> held;
  held.reserve(400);
  for (int i = 0; i < 400; ++i) {
    held.push_back(std::make_unique<RawPeer>(Port(), Format("127.0.{0}.{1}", 1 + i / 30, 1 + i % 30).c_str()));
    held.back()->Send(upgrade);
    ASSERT_THAT(held.back()->ReadHead(), testing::HasSubstr("101")) << i;
  }
  std::vector<std::unique_ptr<RawPeer>> newcomers;
  newcomers.reserve(10);
  for (int i = 0; i < 10; ++i)
    newcomers.push_back(std::make_unique<RawPeer>(Port(), Format("127.1.0.{0}", 1 + i).c_str()));
  for (const auto& newcomer : newcomers) {
    newcomer->Send(upgrade);
    EXPECT_THAT(newcomer->ReadHead(), testing::HasSubstr("101"));
  }
}

// What waits to be written counts in the budget that the transports share: past the bound in all, a WebSocket that
// keeps more than its crowded share is reset, and what it counted leaves with it.
TEST_F(WsTransport, WhatWaitsCountsInAllAndOneWhoSpendsItIsReset) {
  constexpr size_t Crowded = 64 << 10, Size = 32 << 10;
  const auto budget = std::make_shared<SendBudget>(SendBudget::Limits{.InAll = 1 << 20, .Crowded = Crowded});
  Serve(New<WsNetServer>(TlsCertificate{}, std::chrono::milliseconds(60'000),
                         SendLimits{.QueueLimit = 4 << 20, .InAll = budget}));
  const RawPeer deaf(Port(), nullptr, 2048);
  deaf.Send(
      "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  const Shared<INetConnection> peer = peers.Await(1).at(0);
  ASSERT_TRUE(budget->Take(0, 2 << 20, 0));  // another transport's backlog
  const Flood flood = SendUntilRefused(*peer, Size, 400);
  EXPECT_LT(flood.Sent, 400);
  EXPECT_THAT(serverEvents.Await(3), testing::UnorderedElementsAre("added", "disconnected", "removed"));
  EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("it cannot keep up, with")));
  EXPECT_TRUE(deaf.Ends(Patience));
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (budget->InAll() > size_t{2} << 20 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(budget->InAll(), size_t{2} << 20);
  budget->Give(2 << 20);
}

TEST_F(WsTransport, AMessageAtTheLimitEndsTheConnection) {
  Serve(New<WsNetServer>());
  Connect()->Send(Bytes(WsNetClient::MaxWebSocketReceiveBufferSize));
  EXPECT_THAT(clientEvents.Await(2), ElementsAre("connected", "disconnected"));
  EXPECT_TRUE(clientReceived.Now().empty());
}

// The server pings halfway through its patience, and the client answers by itself: only a peer that has stalled, in the
// middle of a frame or before its first, keeps silent for the whole of it.
TEST_F(WsTransport, ASilentPeerIsClosedAndOneThatAnswersPingsIsNot) {
  constexpr std::chrono::milliseconds IdleTimeout(600);
  Serve(New<WsNetServer>(TlsCertificate{}, IdleTimeout));
  const auto upgraded = [this] {
    auto peer = std::make_unique<RawPeer>(Port());
    peer->Send(
        "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_THAT(peer->ReadHead(), testing::HasSubstr("101"));
    return peer;
  };
  const auto silent = upgraded(), halfFramed = upgraded();
  halfFramed->Send(std::string("\x82\xE4\0\0\0\0abc", 9));  // 3 of 100 bytes
  const auto live = Connect();

  EXPECT_TRUE(silent->Ends(IdleTimeout * 5));
  EXPECT_TRUE(halfFramed->Ends(IdleTimeout * 5));
  std::this_thread::sleep_for(IdleTimeout);
  EXPECT_TRUE(client->Send(AsBytes("still here")));
  EXPECT_THAT(serverReceived.Await(1), ElementsAre("still here"));
  EXPECT_EQ(log.Warnings().size(), 2U);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(WsTransport, TlsNeedsATrustedCertificateForThatHost) {
  const TlsCertificate certificate = TlsCertificate::MakeForLoopback();
  Serve(New<WsNetServer>(certificate));
  const auto outcome = [this](std::string_view host, int32_t port) {
    const size_t before = clientEvents.Now().size();
    Ws().Connect(Format("wss://{0}:{1}", host, port));
    std::string first = clientEvents.Await(before + 1).at(before);
    client->Send(AsBytes("secret"));
    client->Disconnect();
    return first;
  };
  EXPECT_EQ(outcome(Loopback, Port()), "failed");

  const support::TemporaryFolder folder;
  const auto caFile = folder.Path() / "ca.pem";
  WriteFileAtomically(caFile, certificate.CertificatePem);
  TlsTrust::SetCaFile(caFile);
  const ScopeExit distrust([] { TlsTrust::SetCaFile({}); });
  EXPECT_EQ(outcome(Loopback, Port()), "connected");
  EXPECT_EQ(outcome("localhost", Port()), "connected");
  EXPECT_THAT(serverReceived.Await(2), ElementsAre("secret", "secret"));

  WsNetServer impostor(certificate);
  impostor.Start("127.0.0.2", 0);
  EXPECT_EQ(outcome("127.0.0.2", impostor.LocalEndPoint().Port), "failed");
}

}  // namespace
}  // namespace network
