/*
 * Runs the client manager against KCP, TCP and WebSocket servers on the loopback address. A
 * request leaves from OnConnected, AnswerPing decrypts and answers it on the server's side, and
 * the answer reaches the registered handler. Both ends share one process and so the one static
 * key, which is set before a frame is made.
 */
#include <gmock/gmock.h>

#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "network/service/NetClientServiceManager.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetServer.h"
#include "serialisation/account/ServiceMessages.h"
#include "support/common/LogCapture.h"
#include "support/common/RunUntil.h"

namespace network {
namespace {

void AnswerPing(INetConnection& peer, ByteSpan bytes) {
  const auto ping = NetPackage::FromBytes(bytes, true).value().GetMessage<PingReqMsg>();
  // One is added so that the answer differs from the request: 41 comes back as 42.
  const PooledBytes body = NetMessageSerializer::Serialize(PingRspMsg{ping.Timestamp + 1});
  NetPackage::ToBytes(TableOf<PingRspMsg>(), body.Span(), 0, true, [&](ByteSpan frame) { return peer.Send(frame); });
}

TEST(TransportServices, EachSchemeCarriesARequestAndItsAnswer) {
  auto& manager = NetClientServiceManager::Instance();
  NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
  NetMessageManager::Instance().Start();
  manager.Start();
  const ScopeExit stop([&] { manager.Stop(); });

  Object gateway;
  const std::pair<const char*, Shared<INetServer>> gateways[] = {
      {"KCP", New<KcpNetServer>()}, {"tcp", New<TcpNetServer>()}, {"ws", New<WsNetServer>()}};
  for (const auto& [scheme, server] : gateways) {
    SCOPED_TRACE(scheme);
    server->OnAddConnection.Add(
        &gateway, [&](const Shared<INetConnection>& peer) { peer->OnReceive.Add(&gateway, &AnswerPing); });
    server->Start("127.0.0.1", 0);

    // Lives for one scheme. It owns handlers that capture `answer` by reference, and one left from
    // the round before would have the next registration refused.
    Object game;
    int64_t answer = 0;
    manager.OnConnected.Add(&game, [&] { manager.Send(PingReqMsg{41}); });
    manager.RegisterHandler<PingRspMsg>(&game, [&](const PingRspMsg& message) { answer = message.Timestamp; });
    manager.Connect(Format("{0}://127.0.0.1:{1}", scheme, server->LocalEndPoint().Port));
    support::RunUntil([&] { return answer != 0; });
    EXPECT_EQ(answer, 42);

    server->Stop();
    // The rounds share the manager, so the next Connect waits until it has let go of this
    // connection.
    support::RunUntil([&] { return !manager.Service(); });
  }
}

// Whatever a gateway sends, the client takes it for no fault of its own: it says so once, and leaves.
TEST(TransportServices, AGatewayThatSendsGarbageIsLeftWithOneWarning) {
  auto& manager = NetClientServiceManager::Instance();
  NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
  manager.Start();
  const ScopeExit stop([&] { manager.Stop(); });
  // Declared after Start and destroyed before `stop` runs, so what those two may log stays out of
  // the capture.
  const support::LogCapture log;

  Object gateway;
  TcpNetServer server;
  server.OnAddConnection.Add(&gateway, [](const Shared<INetConnection>& peer) {
    // 48 bytes make three whole cipher blocks, so their size alone does not give them away.
    // However many of the 200 arrive, one warning is expected.
    for (int i = 0; i < 200; ++i) peer->Send(Bytes(48, static_cast<uint8_t>(i)));
  });
  server.Start("127.0.0.1", 0);
  Object game;
  bool left = false;
  manager.OnDisconnected.Add(&game, [&] { left = true; });
  manager.Connect(Format("tcp://127.0.0.1:{0}", server.LocalEndPoint().Port));
  support::RunUntil([&] { return left; });
  EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("which sent what is no package")));
  EXPECT_THAT(log.Errors(), testing::ElementsAre());
}

}  // namespace
}  // namespace network
