#pragma once

#include <cstdint>
#include <string>

#include "network/web/NameValueCollection.h"

namespace network {

struct WebRequest {
  static constexpr const char* JSON_CONTENT_TYPE = "application/json";

  std::string Url{};
  // The body of a POST; any bytes.
  std::string RequestData{};
  std::string ContentType{};
  std::string ContentCharset{};
  NameValueCollection Headers{};
  // The Authorization header is sent only when both are set.
  std::string AuthorizationScheme{};
  std::string AuthorizationValue{};
  // Seconds for the whole request; 0 or less keeps the client's default.
  int32_t Timeout = 0;
  // A failure is reported to the caller but not logged.
  bool IgnoreException = false;
};

}  // namespace network
