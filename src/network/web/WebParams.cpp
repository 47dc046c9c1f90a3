#include "network/web/WebParams.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/bytes/Charset.h"
#include "common/core/Strings.h"

namespace network {
namespace {

// Takes `prefix` and `digits` hexadecimal digits off the front of `text`, if that is how it starts.
std::optional<uint32_t> TakeEscape(std::string_view& text, std::string_view prefix, size_t digits) {
  const size_t length = prefix.size() + digits;
  if (!text.starts_with(prefix) || text.size() < length) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + length;
  if (std::from_chars(end - digits, end, value, 16).ptr != end) return std::nullopt;
  text.remove_prefix(length);
  return value;
}

// The character that `unit` starts; takes the second half of a surrogate pair from `rest`.
uint32_t CompleteCharacter(uint32_t unit, std::string_view& rest) {
  constexpr uint32_t Replacement = 0xFFFD;
  if (unit < 0xD800 || unit > 0xDFFF) return unit;
  std::string_view ahead = rest;
  const uint32_t low = TakeEscape(ahead, "%u", 4).value_or(0);
  if (unit >= 0xDC00 || low < 0xDC00 || low > 0xDFFF) return Replacement;
  rest = ahead;
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace

std::string UrlHelper::UrlDecode(std::string_view value) {
  std::string text;
  while (!value.empty()) {
    if (const auto byte = TakeEscape(value, "%", 2)) {
      text += static_cast<char>(*byte);
    } else if (const auto unit = TakeEscape(value, "%u", 4)) {
      const uint32_t character = CompleteCharacter(*unit, value);
      text += Charset::Decode({reinterpret_cast<const char*>(&character), sizeof character}, "utf-32le");
    } else {
      text += value.front();
      value.remove_prefix(1);
    }
  }
  return text;
}

std::string UrlHelper::FormEncode(std::string_view value) {
  std::string text;
  for (const char& c : value) {
    if (c == ' ') {
      text += '+';
    } else if (c == '~') {
      text += "%7e";
    } else if (std::string_view("!()*").find(c) != std::string_view::npos) {
      text += c;
    } else {
      text += UrlEncode({&c, 1}, CaseOption::Lower);
    }
  }
  return text;
}

std::string UrlHelper::FormDecode(std::string_view value) {
  std::string spaced(value);
  std::ranges::replace(spaced, '+', ' ');
  return UrlDecode(spaced);
}

bool UrlHelper::IsHttps(std::string_view url) { return ToLower(url).starts_with("https://"); }

std::string WebParams::Make(const SortedParams& keyValues, const ValueCodec& valueEncode) {
  std::string text;
  for (const auto& [key, value] : keyValues) {
    if (!text.empty()) text += '&';
    text += key + '=' + (valueEncode ? valueEncode(value) : value);
  }
  return text;
}

std::string WebParams::Make(const SortedParams& keyValues, bool encodeValue) {
  return Make(keyValues, encodeValue ? ValueCodec(UrlHelper::FormEncode) : ValueCodec());
}

SortedParams WebParams::Parse(std::string_view text, const ValueCodec& valueDecode) {
  SortedParams keyValues;
  for (const std::string_view piece : Split(text, '&')) {
    const auto parts = Split(piece, '=');
    if (parts.size() < 2) continue;
    const std::string_view value = Trim(parts[1]);
    keyValues[std::string(Trim(parts[0]))] = valueDecode ? valueDecode(value) : std::string(value);
  }
  return keyValues;
}

SortedParams WebParams::Parse(std::string_view text, bool decodeValue) {
  return Parse(text, decodeValue ? ValueCodec(UrlHelper::FormDecode) : ValueCodec());
}

}  // namespace network
