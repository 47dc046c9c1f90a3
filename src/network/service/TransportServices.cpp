// The service for each scheme that a gateway's URL may have.

#include "common/config/AttributeHelper.h"
#include "network/service/NetClientService.h"
#include "network/transports/kcp/KcpNetClient.h"
#include "network/transports/tcp/TcpNetClient.h"
#include "network/transports/ws/WsNetClient.h"

namespace network {
namespace {

struct KcpNetClientService final : NetClientService {
  KcpNetClientService() : NetClientService(New<KcpNetClient>()) {}
};

struct TcpNetClientService final : NetClientService {
  TcpNetClientService() : NetClientService(New<TcpNetClient>()) {}
};

class WsNetClientService final : public NetClientService {
 public:
  explicit WsNetClientService(const Shared<WsNetClient>& client = New<WsNetClient>())
      : NetClientService(client), m_webSocket(client) {}

 private:
  void DoConnect(const std::string& url) override { m_webSocket->Connect(url); }

  Shared<WsNetClient> m_webSocket;
};

MARK(KcpNetClientService, NetSchemeAttribute{{"kcp"}});
MARK(TcpNetClientService, NetSchemeAttribute{{"tcp"}});
MARK(WsNetClientService, NetSchemeAttribute{{"ws", "wss"}});

}  // namespace
}  // namespace network
