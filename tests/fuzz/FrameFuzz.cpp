// The input is read as a KCP command frame, and as a TCP stream, whose payloads must not depend on how it is cut up.

#include <cstdlib>

#include "network/transports/kcp/KcpNetProtocol.h"
#include "network/transports/tcp/TcpNetProtocol.h"

using namespace network;

namespace {

std::vector<Bytes> Payloads(ByteSpan stream, size_t pieceSize) {
  std::vector<Bytes> payloads;
  TcpNetProtocol::Reader reader;
  while (!stream.empty()) {
    const ByteSpan piece = stream.first(std::min(pieceSize, stream.size()));
    if (!reader.Feed(piece, [&](ByteSpan payload) { payloads.push_back(ToBytes(payload)); })) break;
    stream = stream.subspan(piece.size());
  }
  return payloads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteSpan input(data, size);
  const auto command = KcpNetProtocol::Decode(input);
  if (command && KcpNetProtocol::GetBufferSize(command->Body.size()) > size) std::abort();
  if (Payloads(input, size) != Payloads(input, 1 + size % 7)) std::abort();
  return 0;
}
