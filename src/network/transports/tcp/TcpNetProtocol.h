#pragma once

#include "common/core/FunctionRef.h"
#include "common/pools/ByteArrayPool.h"

// A byte stream has no boundaries, so each payload travels behind its length: 32 bits, little-endian.
namespace network::TcpNetProtocol {

// A receiver accepts lengths from 1 to this.
inline constexpr int32_t MaxBodySize = 2'097'152;

PooledBytes Frame(ByteSpan payload);

// Finds the payloads in a stream, however it is cut up. Its memory grows with what arrives, not with what is declared,
// and shrinks again once a large frame has gone.
class Reader {
 public:
  // Lends `deliver` each payload that these bytes complete. False at a refused length, which the stream cannot survive.
  bool Feed(ByteSpan bytes, FunctionRef<void(ByteSpan)> deliver);
  // A frame has begun and not yet ended.
  bool InFrame() const { return !m_pending.empty(); }
  // The bytes held of that frame, its length among them.
  size_t Held() const { return m_pending.size(); }

 private:
  Bytes m_pending;
};

}  // namespace network::TcpNetProtocol
