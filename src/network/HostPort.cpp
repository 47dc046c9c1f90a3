/*
 * Converts between end points and "host:port" text; Parse reports unusable text as nullopt instead
 * of throwing.
 */
#include "network/HostPort.h"

#include <arpa/inet.h>

#include <array>

#include "common/core/Format.h"
#include "common/core/Strings.h"

namespace network {

std::optional<HostPort> HostPort::Parse(std::string_view hostPort) {
  const size_t colon = hostPort.rfind(':');
  // A colon in front means an empty host, so ":80" is refused like text without a colon.
  if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
  const auto port = ParseInt32(hostPort.substr(colon + 1));
  if (!port) return std::nullopt;
  return HostPort{std::string(hostPort.substr(0, colon)), *port};
}

std::string HostPort::Make(std::string_view host, int32_t port) {
  return host.empty() ? "" : Format("{0}:{1}", host, port);
}

std::string HostPort::Make(const IPEndPoint& endPoint) {
  std::array<uint8_t, 16> bytes{};
  if (inet_pton(AF_INET6, endPoint.Address.c_str(), bytes.data()) != 1) return Make(endPoint.Address, endPoint.Port);
  return Make(Format("{0}.{1}.{2}.{3}", +bytes[12], +bytes[13], +bytes[14], +bytes[15]), endPoint.Port);
}

}  // namespace network
