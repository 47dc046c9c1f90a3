#include <gtest/gtest.h>

#include "common/core/Format.h"
#include "common/core/ScopeExit.h"
#include "network/service/NetClientServiceManager.h"
#include "network/service/NetMessageManager.h"
#include "network/service/NetMessageSerializer.h"
#include "network/transports/kcp/KcpNetServer.h"
#include "network/transports/tcp/TcpNetServer.h"
#include "network/transports/ws/WsNetServer.h"
#include "serialisation/account/ServiceMessages.h"
#include "support/common/RunUntil.h"

namespace network {
namespace {

void AnswerPing(INetConnection& peer, ByteSpan bytes) {
  const auto ping = NetPackage::FromBytes(bytes, true).value().GetMessage<PingReqMsg>();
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

    Object game;
    int64_t answer = 0;
    manager.OnConnected.Add(&game, [&] { manager.Send(PingReqMsg{41}); });
    manager.RegisterHandler<PingRspMsg>(&game, [&](const PingRspMsg& message) { answer = message.Timestamp; });
    manager.Connect(Format("{0}://127.0.0.1:{1}", scheme, server->LocalEndPoint().Port));
    support::RunUntil([&] { return answer != 0; });
    EXPECT_EQ(answer, 42);

    server->Stop();
    support::RunUntil([&] { return !manager.Service(); });
  }
}

}  // namespace
}  // namespace network
