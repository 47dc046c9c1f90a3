#include "network/web/HttpHeaders.h"

#include <algorithm>
#include <stdexcept>

#include "common/bytes/Charset.h"
#include "common/core/Strings.h"

namespace network::HttpHeaders {
namespace {

bool IsToken(std::string_view text) {
  constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
  return !text.empty() && ToLower(text).find_first_not_of(Allowed) == std::string::npos;
}

}  // namespace

void Check(std::string_view name, std::string_view value) {
  if (!IsToken(name) || std::ranges::any_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; })) {
    throw std::invalid_argument("Malformed HTTP header");
  }
}

std::string CharsetOf(std::string_view contentType) {
  constexpr std::string_view Key = "charset=";
  for (const std::string& piece : Split(contentType, ';')) {
    std::string parameter = ToLower(Trim(piece));
    std::erase(parameter, '"');
    if (parameter.starts_with(Key) && IsToken(parameter.substr(Key.size()))) return parameter.substr(Key.size());
  }
  return Charset::Utf8;
}

}  // namespace network::HttpHeaders
