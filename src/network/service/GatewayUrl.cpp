/*
 * Cuts a gateway URL into scheme, host and port, and throws when the scheme or host is empty or
 * the port is bad.
 */
#include "network/service/GatewayUrl.h"

#include "common/core/Errors.h"
#include "common/core/Format.h"
#include "common/core/Strings.h"

namespace network {

GatewayUrl GatewayUrl::Parse(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  std::string_view host = schemeEnd == url.npos ? "" : url.substr(schemeEnd + 3);
  host = host.substr(0, host.find_first_of("/?#"));

  std::optional<int32_t> port = -1;
  // A closing bracket means that the last colon belongs to an IPv6 address: "[::1]" keeps port -1,
  // while "[::1]:80" gives 80 and leaves "[::1]" to be stripped below.
  if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    port = ParseInt32(host.substr(colon + 1));
    if (port < 0 || port > UINT16_MAX) port.reset();
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  if (schemeEnd == 0 || host.empty() || !port) throw FormatError(Format("Not a gateway URL: {0}", url));
  return {std::string(url.substr(0, schemeEnd)), std::string(host), *port};
}

}  // namespace network
