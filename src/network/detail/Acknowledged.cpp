#include "network/detail/Acknowledged.h"

// The system's own record of a connection, which has the count that the C library's does not.
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>

namespace network::detail {

int64_t AcknowledgedBytes(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
      size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
    return 0;
  return static_cast<int64_t>(info.tcpi_bytes_acked);
}

}  // namespace network::detail
