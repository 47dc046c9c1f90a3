/*
 * Lets libcurl split a WebSocket URL, then derives from the parts what dialling and the upgrade
 * request need.
 */
#include "network/transports/ws/WsUrl.h"

#include <curl/curl.h>

#include <memory>

#include "common/core/Errors.h"
#include "common/core/Strings.h"

namespace network {
namespace {

// Empty for a part that the URL lacks.
std::string Get(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

}  // namespace

WsUrl WsUrl::Parse(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  // The flag admits schemes that this libcurl does not support, so the check below decides which
  // are accepted.
  const bool parsed = curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
  const std::string scheme = ToLower(Get(parts.get(), CURLUPART_SCHEME));
  if (!parsed || (scheme != "ws" && scheme != "wss")) throw FormatError("Not a WebSocket URL: " + url);

  const bool secure = scheme == "wss";
  const std::string host = Get(parts.get(), CURLUPART_HOST);
  const std::string port = Get(parts.get(), CURLUPART_PORT);
  const std::string query = Get(parts.get(), CURLUPART_QUERY);
  // With "wss", the host `[::1]`, no port, the path `/chat` and the query `x=1`, this gives the
  // host `::1`, port 443, the authority `[::1]` and the target `/chat?x=1`. The authority names a
  // port only if the URL does.
  return {.Secure = secure,
          .Host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
          .Port = ParseInt32(port).value_or(secure ? 443 : 80),
          .Authority = port.empty() ? host : host + ":" + port,
          .Target = Get(parts.get(), CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

}  // namespace network
