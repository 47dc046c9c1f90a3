#include "network/transports/kcp/KcpNetClient.h"

#include "network/transports/kcp/KcpLink.h"
#include "network/transports/kcp/detail/UdpSocket.h"
#include "network/transports/link/detail/Dial.h"

namespace network {

using namespace detail;

namespace {

class KcpClientLink final : public KcpLink {
 public:
  explicit KcpClientLink(const KcpTimeouts& timeouts) : KcpLink(timeouts) {}

  void Connect(const std::string& host, int32_t port) {
    Dial(Share(this), m_udp->Socket, host, port, [this] { UdpConnected(); });
  }

 private:
  void UdpConnected() {
    m_server = m_udp->Socket.remote_endpoint();
    SetEndPoints(ToIPEndPoint(m_udp->Socket.local_endpoint()), ToIPEndPoint(*m_server));
    m_udp->BeginReceiving(
        [self = Share(this)](ErrorCode error, ByteSpan datagram, size_t sentSize, const Udp::endpoint&) {
          error ? self->Close() : self->Input(datagram, sentSize);
        });
    FollowPeersConversation();
    SendCommand(KcpNetCommandId::Connect);
    Begin();
  }

  void Output(ByteSpan datagram) override {
    if (!m_server) return;
    const ErrorCode error = m_udp->Send(datagram, *m_server);
    if (error == asio::error::connection_refused) {
      // The system tells of a closed port once, to whichever call comes first; it is meant for the receiving side.
      NetThread::Post([self = Share(this)] { self->Close(); });
    } else if (error && error != asio::error::would_block) {
      Logger::LogException(boost::system::system_error(error));
    }
  }

  void HandleHandshake(KcpNetCommandId id) override {
    if (id == KcpNetCommandId::ConnectAck) Open();
    if (id == KcpNetCommandId::Disconnect) End();
  }

  void HandleInvalidCommand() override { Close(); }

  void Release() override {
    KcpLink::Release();
    m_udp->Close();
  }

  Shared<UdpSocket> m_udp = New<UdpSocket>();
  std::optional<Udp::endpoint> m_server;
};

}  // namespace

void KcpNetClient::Connect(const std::string& host, int32_t port) {
  const auto link = New<KcpClientLink>(m_timeouts);
  Attempt(link, [=] { link->Connect(host, port); });
}

}  // namespace network
