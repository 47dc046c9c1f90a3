/*
 * Encrypts and decrypts whole messages: the padding is done here, the cipher itself by a
 * `CryptoTransform` made for each call. The byte overloads do the work and the text ones wrap
 * them. Padding is added before encryption and checked after decryption, so both sides must name
 * the same mode.
 */
#include "common/crypto/Aes.h"

#include <algorithm>

#include "common/bytes/TextCodes.h"
#include "common/crypto/SecureRandom.h"

namespace common::Aes {
namespace {

constexpr size_t BlockSize = CryptoTransform::BlockSize;

Bytes Pad(ByteSpan plain, PaddingMode padding) {
  Bytes padded = ToBytes(plain);
  // From 1 to 16: 20 bytes need 12 more, and a message of whole blocks gets a full extra block, so
  // that its last byte is a count as well.
  const auto count = static_cast<uint8_t>(BlockSize - plain.size() % BlockSize);
  if (padding == PaddingMode::None) return padded;
  if (padding == PaddingMode::Zeros) {
    // The remainder turns a count of 16 into 0, so whole blocks gain nothing here.
    padded.resize(plain.size() + count % BlockSize);
    return padded;
  }
  // The three modes left differ only in the bytes before the last: random, the count repeated, or
  // zeros. The last one is the count in each of them.
  Bytes filler = padding == PaddingMode::ISO10126 ? SecureRandomBytes(count)
                                                  : Bytes(count, padding == PaddingMode::PKCS7 ? count : 0);
  filler.back() = count;
  padded.insert(padded.end(), filler.begin(), filler.end());
  return padded;
}

void Unpad(Bytes& plain, PaddingMode padding) {
  if (padding == PaddingMode::None || padding == PaddingMode::Zeros) return;
  // An empty message yields 0, which no padding has, and is refused below.
  const uint8_t count = plain.empty() ? 0 : plain.back();
  const auto isFiller = [&](uint8_t byte) {
    return padding == PaddingMode::ISO10126 || byte == (padding == PaddingMode::PKCS7 ? count : 0);
  };
  // The range is tested first, because the iterators below would otherwise leave the buffer. The
  // last byte is the count itself and is not compared; the random filler of ISO10126 cannot be
  // checked at all.
  if (count == 0 || count > std::min(BlockSize, plain.size()) ||
      !std::all_of(plain.end() - count, plain.end() - 1, isFiller)) {
    throw std::invalid_argument("The padding is invalid");
  }
  plain.resize(plain.size() - count);
}

}  // namespace

Bytes Encrypt(ByteSpan plain, ByteSpan key, CipherMode mode, PaddingMode padding, ByteSpan iv) {
  const Bytes padded = Pad(plain, padding);
  Bytes cipher(padded.size());
  CryptoTransform(CryptoTransform::Direction::Encrypt, mode, key, iv).TransformBlocks(padded, cipher);
  return cipher;
}

Bytes Decrypt(ByteSpan cipher, ByteSpan key, CipherMode mode, PaddingMode padding, ByteSpan iv) {
  Bytes plain(cipher.size());
  CryptoTransform(CryptoTransform::Direction::Decrypt, mode, key, iv).TransformBlocks(cipher, plain);
  Unpad(plain, padding);
  return plain;
}

std::string Encrypt(std::string_view plain, std::string_view key, CipherMode mode, PaddingMode padding,
                    std::string_view iv) {
  // Key and IV are used as the bytes of their text, so their lengths in bytes must suit the
  // cipher. Only the cipher text goes through Base64, as its bytes need not be valid text.
  return Base64::Encode(Encrypt(AsBytes(plain), AsBytes(key), mode, padding, AsBytes(iv)));
}

std::string Decrypt(std::string_view cipher, std::string_view key, CipherMode mode, PaddingMode padding,
                    std::string_view iv) {
  return std::string(AsText(Decrypt(Base64::Decode(cipher), AsBytes(key), mode, padding, AsBytes(iv))));
}

}  // namespace common::Aes
