/*
 * Turns a password into a salted PBKDF2 digest, and checks one by deriving it again with the
 * record's own salt and iterations.
 */
#include "server/account/PasswordHash.h"

#include <atomic>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "common/crypto/SecureRandom.h"
#include "common/records/Describe.h"

namespace server {
namespace {

// Kept in each record, so a change here leaves older hashes checkable by their own count.
constexpr int32_t NewIterations = 100'000;
constexpr size_t SaltSize = 16, DigestSize = 32;

// Atomic, as several checking threads derive at once.
std::atomic<int64_t> derivations = 0;

Bytes Derive(std::string_view password, ByteSpan salt, int32_t iterations) {
  ++derivations;
  Bytes digest(DigestSize);
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                         iterations, EVP_sha256(), DigestSize, digest.data())) {
    throw std::runtime_error("The password could not be hashed.");
  }
  return digest;
}

}  // namespace

RECORD(PasswordHash, Salt, Iterations, Digest);

PasswordHash PasswordHash::Of(std::string_view password) {
  const Bytes salt = SecureRandomBytes(SaltSize);
  return {salt, NewIterations, Derive(password, salt, NewIterations)};
}

bool PasswordHash::Matches(std::string_view password) const {
  // The size is tested first, so a digest of another length costs no derivation and is never read
  // past its end; the comparison's time does not tell where bytes differ.
  return Digest.size() == DigestSize &&
         CRYPTO_memcmp(Derive(password, Salt, Iterations).data(), Digest.data(), DigestSize) == 0;
}

int64_t PasswordHash::Derivations() { return derivations; }

}  // namespace server
