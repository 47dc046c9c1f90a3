#pragma once

#include <memory>

#include "common/pools/ByteArrayPool.h"

struct evp_cipher_ctx_st;

namespace common {

enum class CipherMode : int32_t { CBC = 1, ECB = 2, OFB = 3, CFB = 4, CTS = 5 };

// One run of AES in one direction. It neither adds nor removes padding.
class CryptoTransform {
 public:
  static constexpr size_t BlockSize = 16;
  enum class Direction { Decrypt, Encrypt };

  // Throws std::invalid_argument unless the key has 16, 24 or 32 bytes and, except in ECB, the IV 16.
  CryptoTransform(Direction direction, CipherMode mode, ByteSpan key, ByteSpan iv = {});

  // Transforms `input` into the start of `output`. ECB and CBC take whole blocks; CTS takes everything in one call.
  void TransformBlocks(ByteSpan input, MutableByteSpan output);

  // Transforms all of `input`, filling a partial last block with zeros. Whole blocks get no extra one.
  PooledBytes TransformFinalBlockByPool(ByteSpan input);

 private:
  std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_context;
};

}  // namespace common
