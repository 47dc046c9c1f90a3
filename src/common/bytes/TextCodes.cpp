/*
 * Turns bytes and numbers into text and back, each call working only on its arguments.
 * Percent-encoding builds on two of the others: it takes its letters and digits from the Base36
 * list and writes the remaining bytes through the hexadecimal encoder. Base64 is left to OpenSSL,
 * with the length and padding checked around it.
 */
#include "common/bytes/TextCodes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

namespace common {
namespace {

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The list holds only capitals, so the character is folded for the search; the caller still writes
// it in its own case.
bool IsUnreserved(char c) {
  return Base36::CharList.find(UpperLetter(c)) != std::string_view::npos || c == '-' || c == '.' || c == '_' ||
         c == '~';
}

}  // namespace

std::string HexConvert::ToString(ByteSpan bytes, CaseOption option) {
  const std::string_view digits = option == CaseOption::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

Bytes HexConvert::FromString(std::string_view text) {
  if (text.size() % 2 != 0) throw std::invalid_argument("Hexadecimal text has an odd length");
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Both characters must be consumed: "4g" parses as 4 but stops after one digit, and is
    // refused.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
      throw std::invalid_argument("The text is not hexadecimal");
    }
  }
  return bytes;
}

std::string Base36::Encode(int64_t input) {
  if (input < 0) throw std::out_of_range("input cannot be negative");
  std::string text;
  // Digits come out lowest first, so 36 gives "0" then "1", reversed below to "10". Zero never
  // enters the loop.
  for (auto rest = static_cast<uint64_t>(input); rest != 0; rest /= CharList.size()) {
    text += CharList[rest % CharList.size()];
  }
  std::ranges::reverse(text);
  return text;
}

int64_t Base36::Decode(std::string_view text) {
  uint64_t value = 0;
  // `find` gives npos for a foreign character, which adds as -1 in unsigned arithmetic: "1!" is 36
  // - 1 = 35.
  for (const char c : text) value = value * CharList.size() + CharList.find(UpperLetter(c));
  return static_cast<int64_t>(value);
}

std::string Base64::Encode(ByteSpan bytes) {
  // Room for the terminating zero that OpenSSL writes after the digits.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int size =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(size));
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw std::invalid_argument("Base64 text has a wrong length");
  // OpenSSL reads '=' as zero bits wherever it stands, so only the last one or two may be padding.
  const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  // Without any '=', `find` gives npos, which is never smaller. "A===" has its first at 1, before
  // 4 - 2, and is refused.
  if (digits.find('=') < digits.size() - padding) throw std::invalid_argument("The text is not Base64");

  Bytes bytes(digits.size() / 4 * 3);
  const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                                   static_cast<int>(digits.size()));
  if (size < 0) throw std::invalid_argument("The text is not Base64");
  // OpenSSL counts the padding as decoded bytes: "QQ==" reports 3, less 2 leaves the one real
  // byte.
  bytes.resize(static_cast<size_t>(size) - padding);
  return bytes;
}

std::string RFC3986Encoder::Encode(std::string_view input, CaseOption option) {
  std::string text;
  for (const char& c : input) {
    if (IsUnreserved(c)) {
      text += c;
    } else {
      // Works byte by byte, so a character of several UTF-8 bytes becomes several groups: "é"
      // gives "%C3%A9".
      text += '%' + HexConvert::ToString(AsBytes({&c, 1}), option);
    }
  }
  return text;
}

}  // namespace common
