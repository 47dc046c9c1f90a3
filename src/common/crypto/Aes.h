#pragma once

#include <string>

#include "common/crypto/CryptoTransform.h"

namespace common {

enum class PaddingMode : int32_t { None = 1, PKCS7 = 2, Zeros = 3, ANSIX923 = 4, ISO10126 = 5 };

// AES over a whole message. Every mode but ECB needs an IV. A bad key, IV, padding or Base64 text throws
// std::invalid_argument. Zero padding cannot be told from data, so decrypting leaves it in place.
namespace Aes {

Bytes Encrypt(ByteSpan plain, ByteSpan key, CipherMode mode, PaddingMode padding, ByteSpan iv = {});
Bytes Decrypt(ByteSpan cipher, ByteSpan key, CipherMode mode, PaddingMode padding, ByteSpan iv = {});

// The cipher text is Base64.
std::string Encrypt(std::string_view plain, std::string_view key, CipherMode mode, PaddingMode padding,
                    std::string_view iv = {});
std::string Decrypt(std::string_view cipher, std::string_view key, CipherMode mode, PaddingMode padding,
                    std::string_view iv = {});

}  // namespace Aes
}  // namespace common
