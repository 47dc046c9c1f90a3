#include "common/bytes/TextCodes.h"

#include <algorithm>
#include <charconv>

namespace common {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsUnreserved(char c) {
  return Base36::CharList.find(ToUpper(c)) != std::string_view::npos || c == '-' || c == '.' || c == '_' || c == '~';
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
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
      throw std::invalid_argument("The text is not hexadecimal");
    }
  }
  return bytes;
}

std::string Base36::Encode(int64_t input) {
  if (input < 0) throw std::out_of_range("input cannot be negative");
  std::string text;
  for (auto rest = static_cast<uint64_t>(input); rest != 0; rest /= CharList.size()) {
    text += CharList[rest % CharList.size()];
  }
  std::ranges::reverse(text);
  return text;
}

int64_t Base36::Decode(std::string_view text) {
  uint64_t value = 0;
  for (const char c : text) value = value * CharList.size() + CharList.find(ToUpper(c));
  return static_cast<int64_t>(value);
}

std::string Base64::Encode(ByteSpan bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0U);
    for (size_t i = 0; i < 4; ++i) text += i <= count ? Base64Digits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) throw std::invalid_argument("Base64 text has a wrong length");
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();

  Bytes bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : digits) {
    const size_t digit = Base64Digits.find(c);
    if (digit == std::string_view::npos) throw std::invalid_argument("The text is not Base64");
    bits = bits << 6 | static_cast<uint32_t>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

std::string RFC3986Encoder::Encode(std::string_view input, CaseOption option) {
  std::string text;
  for (const char& c : input) {
    if (IsUnreserved(c)) {
      text += c;
    } else {
      text += '%' + HexConvert::ToString(AsBytes({&c, 1}), option);
    }
  }
  return text;
}

}  // namespace common
