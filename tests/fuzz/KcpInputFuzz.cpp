// The input is a run of datagrams, each behind a byte for its length and one for the time that passes before it.

#include <cstdlib>

#include "network/kcp/KcpEngine.h"
#include "network/transports/kcp/KcpNetProtocol.h"

using namespace network;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const KcpSettings settings;
  KcpEngine kcp(settings, [&](ByteSpan datagram) {
    if (datagram.empty() || datagram.size() > settings.Mtu) std::abort();
  });
  uint32_t now = UINT32_MAX - 500;  // about to wrap
  kcp.Send(Bytes(5000));            // something for acknowledgements to refer to
  kcp.Flush(now);

  for (ByteSpan rest(data, size); rest.size() >= 2;) {
    const ByteSpan datagram = rest.subspan(2, std::min<size_t>(rest[0], rest.size() - 2));
    now += rest[1] * rest[1];
    rest = rest.subspan(2 + datagram.size());

    kcp.Input(datagram, now);
    while (const auto message = kcp.Receive()) KcpNetProtocol::Decode(*message);
    kcp.Update(now);
    if (kcp.Check(now) == 0U) std::abort();  // the link's timer would spin
  }
  return 0;
}
