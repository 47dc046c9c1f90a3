/*
 * Runs AES through OpenSSL's EVP interface. The constructor checks the key and IV, fetches a
 * cipher by name and sets up one context, which TransformBlocks then feeds. In chained modes that
 * context carries the chain from one call to the next, so the order of calls matters.
 * TransformFinalBlockByPool builds on TransformBlocks and rents its result from the ByteArrayPool.
 */
#include "common/crypto/CryptoTransform.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string>

namespace common {
namespace {

const char* ModeName(CipherMode mode) {
  switch (mode) {
    case CipherMode::CBC:
      return "CBC";
    case CipherMode::ECB:
      return "ECB";
    case CipherMode::OFB:
      return "OFB";
    case CipherMode::CFB:
      return "CFB";
    case CipherMode::CTS:
      return "CBC-CTS";
  }
  throw std::invalid_argument("Unknown cipher mode");
}

}  // namespace

CryptoTransform::CryptoTransform(Direction direction, CipherMode mode, ByteSpan key, ByteSpan iv)
    : m_context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
    throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
  }
  const bool needsIv = mode != CipherMode::ECB;
  if (needsIv && iv.size() != BlockSize) throw std::invalid_argument("This cipher mode needs an IV of 16 bytes");

  // The key's bytes become the bits of the name: 32 bytes in CBC mode give "AES-256-CBC".
  const std::string name = "AES-" + std::to_string(key.size() * 8) + "-" + ModeName(mode);
  const std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)> cipher(EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr),
                                                                  &EVP_CIPHER_free);
  // The common form of ciphertext stealing, which always swaps the last two blocks.
  std::string stealing = OSSL_CIPHER_CTS_MODE_CS3;
  // The parameter points into `stealing` and does not copy it, so the string has to live until the
  // init call is over.
  const std::array parameters{OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, stealing.data(), 0),
                              OSSL_PARAM_construct_end()};
  if (!m_context || !cipher ||
      EVP_CipherInit_ex2(m_context.get(), cipher.get(), key.data(), needsIv ? iv.data() : nullptr,
                         direction == Direction::Encrypt ? 1 : 0,
                         mode == CipherMode::CTS ? parameters.data() : nullptr) != 1) {
    throw std::runtime_error("The cipher " + name + " is not available");
  }
  // With padding on, decryption would hold back the last block, and the count of written bytes in
  // TransformBlocks would not match its input.
  EVP_CIPHER_CTX_set_padding(m_context.get(), 0);
}

void CryptoTransform::TransformBlocks(ByteSpan input, MutableByteSpan output) {
  if (input.empty()) return;
  const auto size = static_cast<int>(input.size());
  int written = 0;
  // A block mode keeps an incomplete block in the context: 20 bytes in CBC write only 16, which
  // ends in the throw.
  if (EVP_CipherUpdate(m_context.get(), AsSegment(output, 0, input.size()).data(), &written, input.data(), size) != 1 ||
      written != size) {
    throw std::invalid_argument("The input does not fill the cipher's blocks");
  }
}

// For 20 bytes, `whole` is 16 and `rest` 4, so 32 bytes are rented; the second call transforms the
// last 4 bytes and 12 zeros. Empty input gives an empty result.
PooledBytes CryptoTransform::TransformFinalBlockByPool(ByteSpan input) {
  const size_t rest = input.size() % BlockSize;
  const size_t whole = input.size() - rest;
  PooledBytes output = ByteArrayPool::Instance().RentSegment(rest == 0 ? whole : whole + BlockSize);
  TransformBlocks(input.first(whole), output);
  if (rest != 0) {
    std::array<uint8_t, BlockSize> last{};
    std::ranges::copy(input.last(rest), last.begin());
    TransformBlocks(last, output.Span().subspan(whole));
  }
  return output;
}

}  // namespace common
