/*
 * Puts each payload behind its length, and cuts a received stream back into payloads, holding an
 * unfinished frame until its remaining bytes come.
 */
#include "network/transports/tcp/TcpNetProtocol.h"

#include "common/bytes/FastBinary.h"

namespace network::TcpNetProtocol {

constexpr size_t PrefixSize = sizeof(int32_t);

PooledBytes Frame(ByteSpan payload) {
  PooledBytes frame = ByteArrayPool::Instance().RentSegment(PrefixSize + payload.size());
  FastBinaryWriter writer{frame.Span()};
  writer.Write(static_cast<int32_t>(payload.size()));
  writer.Write(payload);
  return frame;
}

bool Reader::Feed(ByteSpan bytes, FunctionRef<void(ByteSpan)> deliver) {
  m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
  ByteSpan rest = m_pending;
  while (rest.size() >= PrefixSize) {
    const auto length = FastBinaryConverter::To<int32_t>(rest);
    // Negative lengths must be refused before the unsigned sum below.
    if (length < 1 || length > MaxBodySize) return false;
    // A length of 10 needs 14 bytes: at 13 nothing is delivered yet.
    if (rest.size() < PrefixSize + length) break;
    deliver(rest.subspan(PrefixSize, length));
    rest = rest.subspan(PrefixSize + length);
  }
  // Erased only after the loop, because `rest` and the spans lent to `deliver` point into
  // `m_pending`.
  m_pending.erase(m_pending.begin(), m_pending.end() - std::ssize(rest));
  // What a finished frame took is not kept for the next.
  constexpr size_t Kept = 64 * 1024;
  if (m_pending.capacity() > Kept && m_pending.capacity() > 2 * m_pending.size()) m_pending.shrink_to_fit();
  return true;
}

}  // namespace network::TcpNetProtocol
