/*
 * Fills a new buffer from OpenSSL's random generator, and throws rather than return bytes it could
 * not fill.
 */
#include "common/crypto/SecureRandom.h"

#include <openssl/rand.h>

namespace common {

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("No secure random bytes are available");
  return bytes;
}

}  // namespace common
