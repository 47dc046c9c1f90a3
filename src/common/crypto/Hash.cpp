/*
 * Computes digests with OpenSSL and returns them as text. The MD5 and SHA-256 functions all end in
 * HexDigest, the text overloads by way of the byte ones, while HmacSha1 makes its own call and
 * encodes in Base64.
 */
#include "common/crypto/Hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace common::Hash {
namespace {

using DigestBuffer = std::array<uint8_t, EVP_MAX_MD_SIZE>;

// The buffer fits the longest digest OpenSSL has; `size` tells how much of it was filled, 16 bytes
// for MD5 and 32 for SHA-256, and only that part is encoded.
std::string HexDigest(const EVP_MD* algorithm, ByteSpan bytes, CaseOption option) {
  DigestBuffer digest{};
  unsigned size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
    throw std::runtime_error("The digest could not be computed");
  }
  return HexConvert::ToString({digest.data(), size}, option);
}

}  // namespace

std::string Md5(ByteSpan bytes, CaseOption option) { return HexDigest(EVP_md5(), bytes, option); }

std::string Md5(std::string_view text, CaseOption option) { return Md5(AsBytes(text), option); }

// Skips 8 of the 32 digits at either end, which leaves bytes 4 to 11 of the digest.
std::string Md5Short(std::string_view text, CaseOption option) { return Md5(text, option).substr(8, 16); }

std::string Sha256(ByteSpan bytes, CaseOption option) { return HexDigest(EVP_sha256(), bytes, option); }

std::string Sha256(std::string_view text, CaseOption option) { return Sha256(AsBytes(text), option); }

std::string HmacSha1(std::string_view data, std::string_view key) {
  DigestBuffer digest{};
  unsigned size = 0;
  // OpenSSL reads a null key as "the previous one".
  const char* keyBytes = key.empty() ? "" : key.data();
  if (!HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), AsBytes(data).data(), data.size(), digest.data(),
            &size)) {
    throw std::runtime_error("The digest could not be computed");
  }
  // The 20 bytes of a SHA-1 digest make 28 characters.
  return Base64::Encode({digest.data(), size});
}

}  // namespace common::Hash
